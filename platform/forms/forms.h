// The forms framework: the windows of the system and their controls.
//
// A window is a class derived from Form whose controls are members built
// with the form (or with a container control) and their name:
//
//   class Frmchoix : public forms::Form {
//   public:
//       Frmchoix() : Form("Frmchoix") { Bouton1.onClick = [this] { reponse = 1; unload(); }; }
//       forms::CommandButton Bouton1{*this, "Bouton1"};
//       forms::ControlArray<forms::Label> Ligne{*this, "Ligne"};
//       int reponse = 0;                       // read by the caller after the modal show
//   protected:
//       void concevoir() override { Bouton1.move(120, 120, 1200, 375); Bouton1.setCaption("OK"); }
//   };
//   auto& f = forms::instance<Frmchoix>();
//   f.show(forms::Modal, &forms::instance<FrmVexo>());
//   if (f.reponse == 1) ...
//
// Events are raised by the layer, synchronously, in the order each
// control's header gives; nothing throws out of the layer; a missing array
// member or an unloaded form never crashes a caller.
#pragma once

#include "platform/forms/application.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/dessin.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/ecran.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/images.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/menu.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
