// libzip, loaded when the first zip archive is written: a program that never
// writes one never maps it nor the libraries it brings (libcrypto, bzip2).
// These calls stand for libzip's own functions of the same name (zip_open
// for libzip::open, and so on). When libzip cannot be loaded, open gives no
// archive with the code ZIP_ER_INTERNAL, error_strerror says so, and the
// error calls keep working; the calls that take an archive are only made
// with one that open gave.
#pragma once

#include <zip.h>

namespace libzip
{

// Whether libzip is loaded or could be (loads it on the first call).
bool disponible();

zip_t* open(const char* chemin, int drapeaux, int* erreur);
int close(zip_t* za);
void discard(zip_t* za);
zip_int64_t get_num_entries(zip_t* za, zip_flags_t drapeaux);
int register_progress_callback_with_state(zip_t* za, double precision, zip_progress_callback rappel,
                                          void (*liberer)(void*), void* etat);

zip_error_t* get_error(zip_t* za);
void error_init_with_code(zip_error_t* erreur, int code);
const char* error_strerror(zip_error_t* erreur);
void error_fini(zip_error_t* erreur);

void stat_init(zip_stat_t* st);
int stat_index(zip_t* za, zip_uint64_t index, zip_flags_t drapeaux, zip_stat_t* st);
zip_int64_t name_locate(zip_t* za, const char* nom, zip_flags_t drapeaux);

zip_source_t* source_file(zip_t* za, const char* chemin, zip_uint64_t debut, zip_int64_t longueur);
zip_source_t* source_buffer(zip_t* za, const void* donnees, zip_uint64_t taille, int liberer);
void source_free(zip_source_t* source);

zip_int64_t dir_add(zip_t* za, const char* nom, zip_flags_t drapeaux);
zip_int64_t file_add(zip_t* za, const char* nom, zip_source_t* source, zip_flags_t drapeaux);
int file_replace(zip_t* za, zip_uint64_t index, zip_source_t* source, zip_flags_t drapeaux);
int set_file_compression(zip_t* za, zip_uint64_t index, zip_int32_t methode, zip_uint32_t niveau);
int file_set_mtime(zip_t* za, zip_uint64_t index, time_t date, zip_flags_t drapeaux);
int file_set_external_attributes(zip_t* za, zip_uint64_t index, zip_flags_t drapeaux, zip_uint8_t systeme,
                                 zip_uint32_t attributs);

} // namespace libzip
