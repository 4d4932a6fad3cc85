/*
 * Edits the shared reglagesvideo through a modal box. concevoir copies the settings into the
 * controls; from there FlatBtn1_Click reads the controls back into them, or Image2_Click puts
 * presets in their place, and both then unload the window. The file name is the signal to the
 * caller: the closing path leaves it empty. The quality slider is the exception to this exchange,
 * as it writes to the settings while it moves.
 */
#include "dialogs/frmenrvideo.h"

#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/reglagesvideo.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/media/conversionavi.h"
#include "platform/media/videoavi.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

namespace Module1
{

namespace
{

// The closing cross is drawn here rather than loaded: two grey strokes on a transparent 16 by 16
// picture, so the background of the control shows through.
QImage croix()
{
    QImage i(16, 16, QImage::Format_ARGB32);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setPen(QPen(QColor(96, 96, 96), 2));
    p.drawLine(3, 3, 12, 12);
    p.drawLine(12, 3, 3, 12);
    return i;
}

std::string nombre(int v)
{
    return std::to_string(v);
}

} // namespace

FrmEnrVideo::FrmEnrVideo() : Form("FrmEnrVideo"), encodeur(media::encodeurvideo)
{
    FlatBtn1.onClick = [this] { FlatBtn1_Click(); };
    Image2.on(&forms::Image::onClick, [this](int i) {
        if (i == 1)
            Image2_Click();
    });
    // The two size boxes exclude each other. Each acts only when it becomes ticked, so the untick
    // it causes in the other does not bounce back. Both may be off, which FlatBtn1_Click stores as
    // format 0.
    Check2.onClick = [this] {
        if (Check2.value() == 1)
            Check8.setValue(0);
    };
    Check8.onClick = [this] {
        if (Check8.value() == 1)
            Check2.setValue(0);
    };
    // Stored at once for a changed value and for a drag, so the chosen quality survives even when
    // the box is closed without saving.
    Slider1.onChange = [this] { reglagesvideo.qualitevideo = Slider1.value(); };
    Slider1.onScroll = [this] { reglagesvideo.qualitevideo = Slider1.value(); };
}

void FrmEnrVideo::placercontroles()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(0xEEEEEE);
    setCaption("Enregistrement");
    move((forms::Screen::width() - 8865) / 2, (forms::Screen::height() - 7215) / 2, 8865, 7215);
    // Places one row: tick box or label at 360, a small number box at 2520 and a wide text box at
    // 2940. A null pointer leaves that column out. The wide box ends at 2940 + 5620 = 8560, the
    // same right edge as FlatBtn1 (6840 + 1720).
    const auto ligne = [](forms::Control& gauche, forms::TextBox* nombre, forms::TextBox* large, float haut,
                          float hauteur = 315) {
        gauche.move(360, haut, 2100, 285);
        if (nombre) {
            nombre->move(2520, haut, 360, 315);
            nombre->setBorderStyle(0);
            nombre->setAlignment(2);
        }
        if (large) {
            large->move(2940, haut, 5620, hauteur);
            large->setBackColor(0xFFFFFF);
        }
    };
    ligne(Label1, nullptr, &Text1, 720);
    Text1.setAlignment(2);
    ligne(Check4, &Text5, &Text3, 1320);
    ligne(Check5, &Text6, &Text4, 1690);
    for (forms::TextBox* t : {&Text7, &Text10}) {
        t->setMultiLine(true);
        t->setScrollBars(3);
    }
    ligne(Check6, &Text8, &Text7, 2280, 1620);
    ligne(Check7, &Text11, &Text10, 4080, 1620);
    ligne(Label3, &Text9, nullptr, 6020);
    Check2.move(2940, 6020, 1200, 285);
    Check8.move(4200, 6020, 1140, 285);
    Check1.move(5400, 6020, 900, 285);
    Check3.move(6360, 6020, 1560, 285);
    Text2.move(7980, 6020, 360, 315);
    Text2.setBorderStyle(0);
    Text2.setAlignment(2);
    Label2.move(360, 6550, 2100, 285);
    Slider1.move(2940, 6520, 3600, 360);
    Slider1.setMin(30);
    Slider1.setMax(100);
    Slider1.setLargeChange(5);
    Slider1.setSmallChange(1);
    boutonplat(FlatBtn1);
    FlatBtn1.move(6840, 6520, 1720, 360);
    Picture10.setBorderStyle(0);
    Picture10.setBackColor(0xEEEEEE);
    Picture10.move(8865 - 480, 120, 360, 360);
    Image2[1].move(60, 60, 240, 240);
    Image2[1].setPicture(croix());
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&Label1, &Label2, &Label3, &Check1, &Check2, &Check3, &Check4,
                                                &Check5, &Check6, &Check7, &Check8}) {
        c->setBackColor(0xEEEEEE);
        c->font().setName("Segoe UI");
        c->font().setSize(9);
    }
}

void FrmEnrVideo::concevoir()
{
    // Escape does what the close picture does: the settings dropped.
    clavierboutons(*this, {}, [this] { Image2_Click(); });
    placercontroles();
    tabulationsoff(*this);
    FlatBtn1.setCaption(texte(431));
    Label1.setCaption(texte(182));
    Check4.setCaption(texte(474));
    Check5.setCaption(texte(475));
    Check3.setCaption(texte(477));
    Label2.setCaption(texte(478));
    Check6.setCaption(texte(460) + " A");
    Label3.setCaption(texte(764));
    Check7.setCaption(texte(460) + " B");
    Check2.setCaption("1280x720");
    Check8.setCaption("854x480");
    Check1.setCaption("Xvid");
    const ReglagesVideo& r = reglagesvideo;
    // The slider got its range of 30 to 100 in placercontroles, which therefore has to run before
    // the stored value is set.
    Slider1.setValue(r.qualitevideo);
    forms::doEvents();
    Text1.setText(r.nomfichiervideo);
    Text3.setText(r.titredebut);
    Text4.setText(r.titrefin);
    Text7.setText(r.commentairea);
    Text10.setText(r.commentaireb);
    Text5.setText(nombre(r.dureetitredebut));
    Text6.setText(nombre(r.dureetitrefin));
    Text8.setText(nombre(r.dureecommentairea));
    Text9.setText(nombre(r.dureeminutes));
    Text11.setText(nombre(r.dureecommentaireb));
    Check7.setValue(r.aveccommentaireb != 0 ? 1 : 0);
    Check6.setValue(r.aveccommentairea != 0 ? 1 : 0);
    Check4.setValue(r.avectitredebut != 0 ? 1 : 0);
    Check5.setValue(r.avectitrefin != 0 ? 1 : 0);
    // At most one of these two ticks is 1, so the exclusion handlers have nothing to undo: format
    // 1 ticks Check2, 0 ticks neither, and another value such as 2 ticks Check8.
    Check2.setValue(r.formatvideo == 1 ? 1 : 0);
    Check8.setValue(r.formatvideo != 1 && r.formatvideo != 0 ? 1 : 0);
    // The conversion is proposed again at each opening, whatever was stored before. r refers to
    // the same object, so it sees this change too.
    reglagesvideo.convertirxvid = 1;
    Check1.setValue(1);
    Check3.setValue(r.retardateur != 0 ? 1 : 0);
    Text2.setText(nombre(r.delairetardateur));
    arrondifenetre(*this, 12, 1, couleurbordure);
    // encodeur is tested as the path of a file; PATH is not searched. Only the box changes here:
    // the setting stays 1 until FlatBtn1_Click stores the unticked box as 0.
    if (!QFileInfo(QString::fromStdString(encodeur)).isExecutable()) {
        Check1.setValue(0);
        Check1.setEnabled(false);
    }
}

void FrmEnrVideo::FlatBtn1_Click()
{
    // An unset grabpossible falls back to Qt's platform name, where "xcb" is the X11 plugin. On
    // refusal the closing path is taken, so the typed name is dropped and the caller finds an
    // empty one.
    if (!(grabpossible ? grabpossible() : QGuiApplication::platformName() == QLatin1String("xcb"))) {
        if (message)
            message(media::messagesansx11);
        else
            affichemessage(media::messagesansx11, this);
        Image2_Click();
        return;
    }
    ReglagesVideo& r = reglagesvideo;
    r.nomfichiervideo = cp1252::trim(Text1.text());
    r.titredebut = cp1252::trim(Text3.text());
    r.titrefin = cp1252::trim(Text4.text());
    r.commentaireb = cp1252::trim(Text10.text());
    // Number boxes go through nombreborne with their limits: 1 to 30 for titles and comments, 1 to
    // 5 for dureeminutes. A typed 9 for the minutes is thus stored as 5.
    r.dureecommentaireb = nombreborne(Text11.text(), 1, 30, r.dureecommentaireb);
    r.dureetitredebut = nombreborne(Text5.text(), 1, 30, r.dureetitredebut);
    r.dureetitrefin = nombreborne(Text6.text(), 1, 30, r.dureetitrefin);
    r.commentairea = cp1252::trim(Text7.text());
    r.dureecommentairea = nombreborne(Text8.text(), 1, 30, r.dureecommentairea);
    r.dureeminutes = nombreborne(Text9.text(), 1, 5, r.dureeminutes);
    r.aveccommentairea = Check6.value() == 1 ? 1 : 0;
    r.aveccommentaireb = Check7.value() == 1 ? 1 : 0;
    // The title was trimmed above, so one made of blanks counts as empty and switches itself off
    // although its box is ticked. Comments A and B follow their box alone.
    r.avectitredebut = Check4.value() == 1 && !r.titredebut.empty() ? 1 : 0;
    r.avectitrefin = Check5.value() == 1 && !r.titrefin.empty() ? 1 : 0;
    r.formatvideo = Check2.value() == 1 ? 1 : Check8.value() == 1 ? 2 : 0;
    r.convertirxvid = Check1.value() == 1 ? 1 : 0;
    r.retardateur = Check3.value() == 1 ? 1 : 0;
    // The limits are those of a signed 16-bit integer, so negative delays pass as well.
    r.delairetardateur = nombreborne(Text2.text(), -32768, 32767, r.delairetardateur);
    r.qualitevideo = Slider1.value();
    unload();
}

void FrmEnrVideo::Image2_Click()
{
    ReglagesVideo& r = reglagesvideo;
    // Comment A, its duration and its tick are left out of this reset, as is the quality; they
    // come back at the next opening.
    r.nomfichiervideo.clear();
    r.titredebut.clear();
    r.titrefin.clear();
    r.commentaireb.clear();
    r.dureetitredebut = r.dureetitrefin = r.dureecommentaireb = 6;
    r.dureeminutes = 5;
    r.delairetardateur = 6;
    r.avectitredebut = r.avectitrefin = r.aveccommentaireb = r.retardateur = 0;
    r.formatvideo = r.convertirxvid = 1;
    unload();
}

} // namespace Module1
