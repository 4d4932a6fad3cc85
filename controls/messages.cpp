#include "controls/messages.h"

#include "platform/forms/boites.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QMessageBox>

namespace controls
{

namespace
{

std::function<void(const std::string&, IconeMessage)>& remplacant()
{
    static std::function<void(const std::string&, IconeMessage)> f;
    return f;
}

} // namespace

void remplacerBoiteMessage(std::function<void(const std::string&, IconeMessage)> f)
{
    remplacant() = std::move(f);
}

void boiteMessage(std::string_view texte, IconeMessage icone)
{
    if (remplacant()) {
        remplacant()(std::string(texte), icone);
        return;
    }
    QMessageBox::Icon i = QMessageBox::Information;
    if (icone == IconeMessage::Critique)
        i = QMessageBox::Critical;
    else if (icone == IconeMessage::Exclamation)
        i = QMessageBox::Warning;
    // Over the active window, not its child: the events let through while the
    // box waits may unload that window, which would take the box with it.
    QMessageBox boite(i, QApplication::applicationName(), cp1252::toUnicode(texte), QMessageBox::Ok);
    forms::placerDessus(boite);
    boite.exec();
}

} // namespace controls
