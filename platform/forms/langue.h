// The language of Qt's own texts: the program speaks French whatever the
// session's locale, so Qt's dialogs (printing, files, the overwrite
// question) and the web engine's pages must too.
#pragma once

class QTranslator;

namespace forms
{

// Makes French the default locale (numbers, dates, and the language the web
// engine gives its error pages) and installs Qt's French translations of
// qtbase, read from Qt's translations folder. Answers the installed
// translator (owned by the application), or null when the translations are
// missing: Qt's texts then stay in English.
QTranslator* installerFrancais();

} // namespace forms
