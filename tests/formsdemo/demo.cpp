// Test-only demo of the forms framework, to look at under Xvfb (not part of
// the product, not built by CMake). Build by hand against a build folder:
//   B=/work/main/build-forms; g++ -std=c++20 -fPIC -I/work/main $(pkg-config --cflags Qt6Widgets) \
//     demo.cpp $B/platform/forms/libplatform_forms.a $B/platform/gdi/libplatform_gdi.a \
//     $B/platform/fs/libplatform_fs.a $B/platform/text/libplatform_text.a \
//     $(pkg-config --libs Qt6Widgets) -lz -o /tmp/formsdemo
// Run: xvfb-run -s "-screen 0 1920x1080x24" /tmp/formsdemo 3000
#include "platform/forms/application.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/region.h"

#include <QApplication>
#include <cmath>

using namespace forms;

// The members create the controls, each with its parent and name; concevoir then gives them their
// places, texts and values. Members are built in the order they stand, which matters for cadre:
// the two option buttons take it as their parent, so it must be declared before them.
class Demo : public Form
{
public:
    Demo() : Form("Demo") {}
    Label titre{*this, "Label1"};
    Label arial{*this, "Label2"};
    TextBox texte{*this, "Text1"};
    ListBox liste{*this, "List1"};
    ComboBox combo{*this, "Combo1"};
    CheckBox coche{*this, "Check1"};
    Frame cadre{*this, "Frame1"};
    OptionButton o1{cadre, "Option1"};
    OptionButton o2{cadre, "Option2"};
    CommandButton ok{*this, "Command1"};
    HScrollBar barre{*this, "HScroll1"};
    PictureBox dessin{*this, "Picture1"};
    Shape forme{*this, "Shape1"};
    Line trait{*this, "Line1"};
    DriveListBox lecteurs{*this, "Drive1"};
    DirListBox dossiers{*this, "Dir1"};
    FileListBox fichiers{*this, "File1"};

protected:
    void concevoir() override
    {
        setBorderStyle(0);
        setScaleMode(ScaleMode::Pixels);
        // The form's own place is given in units of 15 to a pixel, while the controls below use
        // pixels. The window is thus 640 by 480 pixels, the size that the region and the border at
        // the end of this method repeat; change all three together.
        move(300 * 15, 100 * 15, 640 * 15, 480 * 15);
        setBackColor(0xE1FFFF);
        titre.move(20, 16, 400, 20);
        titre.setCaption("Fen\xEAtre arrondie \x97 MS Sans Serif 8,25");
        titre.setBackStyle(0);
        arial.move(20, 40, 400, 24);
        arial.font().setName("Arial");
        arial.font().setSize(12);
        arial.font().setBold(true);
        arial.setCaption("Arial 12 gras : \xC9t\xE9 \xE0 l'\xEEle");
        arial.setBackStyle(0);
        texte.move(20, 72, 200, 22);
        texte.setText("Texte modifiable");
        liste.move(20, 104, 200, 90);
        for (const char* t : {"Premier", "Deuxi\xE8me", "Troisi\xE8me", "Quatri\xE8me"})
            liste.addItem(t);
        // Rows count from 0, so this selects "Deuxième". The selection comes after the rows are
        // added, because it needs a row to point to; the combo box below follows the same order.
        liste.setListIndex(1);
        combo.move(240, 72, 160, 22);
        combo.addItem("Rouge");
        combo.addItem("Vert");
        combo.setListIndex(0);
        coche.move(240, 104, 160, 20);
        coche.setCaption("Case \xE0 cocher");
        coche.setValue(1);
        cadre.move(240, 130, 160, 70);
        cadre.setCaption("Cadre");
        // Positions in a frame count from the frame's corner: with cadre at 240, 130 this button
        // stands at 250, 150 on the form.
        o1.move(10, 20, 140, 20);
        o1.setCaption("Option un");
        o1.setValue(true);
        o2.move(10, 42, 140, 20);
        o2.setCaption("Option deux");
        ok.move(420, 72, 100, 28);
        ok.setCaption("OK");
        barre.move(420, 110, 200, 17);
        barre.setMax(100);
        barre.setValue(30);
        dessin.move(20, 210, 280, 160);
        dessin.setBackColor(0xFFFFFF);
        dessin.setScaleMode(ScaleMode::Pixels);
        // The fill settings stay in force for what is drawn after them, so they must come before
        // the circle and the box.
        dessin.setFillStyle(0);
        dessin.setFillColor(0x00C0FF);
        dessin.circle(60, 60, 40, 0x0000C0);
        dessin.line(120, 20, 260, 100, 0xC00000, TraitLigne::Boite);
        // The width also stays until it is changed. It is put back to 1 after the one thick line,
        // or later drawing would be thick as well.
        dessin.setDrawWidth(3);
        dessin.line(10, 150, 270, 110, 0x008000);
        dessin.setDrawWidth(1);
        dessin.setCurrentX(120);
        dessin.setCurrentY(110);
        dessin.print("Print dans la bo\xEEte");
        // Draws through the device context instead of the control's own methods: 50 pixels on row
        // 140, from x 200 to 249, going from RGB(0, 0, 255) to RGB(245, 0, 10). The refresh comes
        // after the last pixel so that the finished drawing is shown.
        gdi::Dc dc = dessin.hDC();
        for (int i = 0; i < 50; ++i)
            gdi::SetPixelV(dc, 200 + i, 140, gdi::RGB(i * 5, 0, 255 - i * 5));
        dessin.refresh();
        forme.move(320, 210, 120, 80);
        forme.setShape(4);
        forme.setFillStyle(0);
        forme.setFillColor(0x80FF80);
        forme.setBorderWidth(2);
        trait.setX1(320);
        trait.setY1(310);
        trait.setX2(440);
        trait.setY2(360);
        trait.setBorderWidth(2);
        trait.setBorderColor(0xFF0000);
        lecteurs.move(460, 140, 160, 22);
        dossiers.move(460, 170, 160, 120);
        dossiers.setPath("C:\\usr");
        fichiers.move(460, 300, 160, 120);
        // The folder list and the file list are set separately and nothing here links them, so
        // choosing another folder in dossiers does not change fichiers.
        fichiers.setPath("C:\\etc");
        fichiers.setPattern("*.conf");
        // A rounded window: the region cuts the corners, a border is drawn inside.
        setRegion(gdi::CreateRoundRectRgn(0, 0, 640, 480, 30, 30));
        gdi::Dc f = hDC();
        gdi::SelectObject(f, gdi::CreatePen(gdi::PS_SOLID, 2, 0x808080));
        // RoundRect fills its inside with the selected brush. The null brush leaves the form's
        // background in place, and the same size and corner values as the region make the border
        // follow the cut corners.
        gdi::SelectObject(f, gdi::brosseNulle());
        gdi::RoundRect(f, 0, 0, 640, 480, 30, 30);
        refresh();
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int duree = argc > 1 ? std::atoi(argv[1]) : 3000;
    // Created after app, since Qt widgets need a QApplication, and destroyed before it.
    Demo d;
    d.show();
    // The condition is never true, so the time limit alone ends the wait. There is no app.exec()
    // here: the window stays up only as long as this call runs.
    waitUntil([] { return false; }, duree);
    return 0;
}
