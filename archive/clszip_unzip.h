// The zip reader: lists a zip archive's entries with their sizes, dates and
// the archive comment, and extracts stored and deflated entries into a
// folder, each checked against its CRC-32. It writes nothing but the
// extracted files and the folders they need and never changes the archive.
//
// Paths are Windows-style Windows-1252 texts; entry names are listed the same
// way, with "\" between folders. Entries are numbered from 1 in central
// directory order; folder entries are not listed (FileCount counts files,
// empty files included) but are made again by an extraction that keeps paths.
#pragma once

#include "archive/zip_format.h"

#include <QDateTime>
#include <QFile>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class clsZip_UnZip
{
public:
    clsZip_UnZip() = default;
    ~clsZip_UnZip();
    clsZip_UnZip(const clsZip_UnZip&) = delete;
    clsZip_UnZip& operator=(const clsZip_UnZip&) = delete;

    // Opens the archive and lists it; true when an end record was found.
    bool ZipOpen(std::string_view ZipPath);
    // Closes the archive; the last listing stays readable.
    void ZipClose();

    // True when the entry was written, or left because it exists and
    // `Overwrite` is false. False for a number that names no listed entry, an
    // unsafe name, a damaged or unsupported entry, or a file that could not
    // be written; a file already there is never lost on failure.
    bool ExtractSingleFile(std::int32_t FileNumber, std::string_view FolderPath, bool PreservePath,
                           bool Overwrite);
    // Extracts every entry. Goes on past an entry that fails and answers false
    // at the end when any did (or at once when `Progress` cancels).
    bool ExtractAllFiles(std::string_view FolderPath, bool PreservePath, bool Overwrite);

    bool ZipIsOpen() const { return positionFin_ != 0; }
    const std::string& ZipComment() const { return commentaire_; }
    std::int32_t FileCount() const;
    std::string FileList(std::string_view CaractereSeparateur) const;
    // Rows outside 1..FileCount answer an empty name and zero sizes.
    std::string FileName(std::int32_t FileNumber) const;
    std::int64_t FileCompressedSize(std::int32_t FileNumber) const;
    std::int64_t FileUncompressedSize(std::int32_t FileNumber) const;
    // Local date and time of the entry; 1 January 1601, 00:00:00 outside the table.
    QDateTime FileDateAndTime(std::int32_t FileNumber) const;

    static std::string ZLibVersion();
    // Maps the code page 850 letters of a text to their Windows-1252 codes.
    static std::string Conv_ASCII_ISO(std::string_view sChaine);

    // Raised after each extracted entry of ExtractAllFiles with the share
    // done (0..100); setting `Cancel` stops the extraction.
    std::function<void(std::int32_t Percent, bool& Cancel)> Progress;

private:
    struct Listage {
        std::vector<zipformat::EntreeCentrale> entrees; // files and folders, directory order
        std::vector<std::size_t> listees;               // rows 1..FileCount: index into entrees
        std::vector<std::string> noms;                  // listed names, Windows-1252, "\" separators
        bool abime = false;                             // the directory could not be read to its end
        bool disquesDifferents = false;
        QString chemin; // local path of the archive
    };

    bool extraire(std::int32_t numero, std::string_view dossier, bool garderChemin, bool remplacer);
    const zipformat::EntreeCentrale* ligne(std::int32_t numero) const;

    std::shared_ptr<QFile> fichier_;
    qint64 positionFin_ = 0; // 1-based position of the end record, 0 when closed
    std::string commentaire_;
    std::shared_ptr<const Listage> listage_ = std::make_shared<Listage>();
};
