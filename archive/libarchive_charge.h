// libarchive, loaded when the first RAR archive is read: a program that
// never reads one never maps it nor the libraries it brings (libxml2,
// nettle, the compressors). These calls stand for libarchive's own
// functions of the same name (archive_read_new for libarchive::read_new,
// archive_entry_size for libarchive::entry_size, and so on). When libarchive
// cannot be loaded, read_new gives no reader and read_free does nothing; the
// other calls are only made with a reader that read_new gave.
#pragma once

#include <archive.h>
#include <archive_entry.h>

namespace libarchive
{

// Whether libarchive is loaded or could be (loads it on the first call).
bool disponible();

archive* read_new();
int read_free(archive* a);
int read_support_format_rar(archive* a);
int read_support_format_rar5(archive* a);
int read_open_filename(archive* a, const char* chemin, size_t bloc);
int read_next_header(archive* a, archive_entry** entree);
int read_data_block(archive* a, const void** bloc, size_t* taille, la_int64_t* position);
int read_data_skip(archive* a);

const char* entry_pathname(archive_entry* e);
const char* entry_pathname_utf8(archive_entry* e);
const wchar_t* entry_pathname_w(archive_entry* e);
__LA_MODE_T entry_filetype(archive_entry* e);
int entry_is_encrypted(archive_entry* e);
la_int64_t entry_size(archive_entry* e);
int entry_size_is_set(archive_entry* e);
time_t entry_mtime(archive_entry* e);
int entry_mtime_is_set(archive_entry* e);

} // namespace libarchive
