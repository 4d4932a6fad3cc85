// The zip writer: makes or updates a zip archive from a list of file names
// and wildcard patterns taken relative to a root folder, through libzip.
//
// Names and patterns are Windows-style ("*.*", "images\*.png", "notes.txt");
// a pattern matches files and folders of the folder it names, hidden ones
// included; a matched folder brings its whole tree when RecurseFolders is
// set, else its own entry only. The archive is written beside its final name
// and put in place only once complete, so a failed run (or one that could
// add nothing) leaves an existing archive as it was. A relative ZipFileName is taken from RootDirectory; the
// archive never holds itself. The process's current folder is never changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CGZipFiles
{
public:
    // MakeZipFile's answers besides 0 (made).
    enum : std::int32_t {
        ZipRienATraiter = 1,       // no name matched a file or a folder, or none could be read
        ZipLectureImpossible = 2,  // a matched file could not be read and was left out
        ZipEcritureImpossible = 3, // the archive could not be written
        ZipArchiveIllisible = 4,   // the archive to update is no readable zip archive
        ZipDossierIntrouvable = 5, // the root folder does not exist
        ZipTropDeNoms = -99,       // more than 99 names
    };
    // AddFile's answer for a name already in the list (compared without case).
    static constexpr std::uint32_t ErreurDejaDansLaListe = 0x800407D1u;

    CGZipFiles() = default;

    bool RecurseFolders() const { return recursif_; }
    void RecurseFolders(bool bRecurse) { recursif_ = bRecurse; }
    const std::string& ZipFileName() const { return nomZip_; }
    void ZipFileName(std::string_view sZipFileName) { nomZip_ = std::string(sZipFileName); }
    // Kept and read back only: they change nothing in the archive.
    bool Encrypted() const { return chiffre_; }
    void Encrypted(bool bEncrypt) { chiffre_ = bEncrypt; }
    bool IncludeSystemFiles() const { return systeme_; }
    void IncludeSystemFiles(bool bInclude) { systeme_ = bInclude; }
    std::int32_t ZipFileCount() const { return static_cast<std::int32_t>(noms_.size()); }
    const std::string& RootDirectory() const { return racine_; }
    void RootDirectory(std::string_view sRootDir) { racine_ = std::string(sRootDir); }
    bool UpdatingZip() const { return miseAJour_; }
    void UpdatingZip(bool bUpdating) { miseAJour_ = bUpdating; }
    // A file of the root folder (compared without case) that a new archive
    // holds first and uncompressed, with no extra field in its header, as a
    // container's type file must stand; empty by default: every file
    // deflated in the order the names match them.
    const std::string& StoredFirst() const { return stockeEnTete_; }
    void StoredFirst(std::string_view sFileName) { stockeEnTete_ = std::string(sFileName); }

    // 0, or ErreurDejaDansLaListe (the list is then unchanged).
    std::uint32_t AddFile(std::string_view sFileName);
    // Removes the name when listed; nothing otherwise.
    void RemoveFile(std::string_view sFileName);
    // 0 when the archive was made, else one of the codes above.
    std::int32_t MakeZipFile();
    // The messages of the last archive run of any instance.
    std::string GetLastMessage() const;

private:
    std::vector<std::string> noms_;
    bool substitut_ = true; // the list's first entry, "querty", which no archive receives
    bool recursif_ = false;
    bool chiffre_ = false;
    bool systeme_ = false;
    bool miseAJour_ = false;
    std::string nomZip_;
    std::string racine_ = "\\";
    std::string stockeEnTete_;
};

namespace CodeModule
{

// Messages of the last archive run (Windows-1252, lines ended by CR LF).
extern std::string messageszip;

// Makes or updates the zip file from the names below the root folder; 0 on
// success, else a code of CGZipFiles. `stockeEnTete`, when not empty, names
// the root file put first and stored (see CGZipFiles::StoredFirst).
std::int32_t creerzip(std::string_view fichierZip, const std::vector<std::string>& noms, bool recursif,
                      bool miseAJour, std::string_view racine, std::string_view stockeEnTete = {});

} // namespace CodeModule
