// The object-field letters of KERVAOBJECT that trade with the run-time
// window's elements: text boxes, rich-text boxes, drawing surfaces and
// pictures, the media player. Each reads its whole statement; without a
// loaded window, or without the element it names, it answers 0.
#pragma once

namespace Vexo2::objets
{

void lettreB(); // text of a text box
void lettreD(); // text into a text box
void lettreF(); // rich-text box saved
void lettreG(); // rich text into a rich-text box
void lettreI(); // drawing surface saved as a picture
void lettreJ(); // picture into a surface, an image object or a picture element
void lettreM(); // sound played
void lettreP(); // video played

} // namespace Vexo2::objets

namespace Vexo
{

// Installs the database instructions (installerinstructionsbases) and puts
// in the letters above; later calls do nothing.
void installerbasesfenetre();

} // namespace Vexo
