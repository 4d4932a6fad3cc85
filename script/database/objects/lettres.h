// The letters of KERVAOBJECT, each reading its whole statement.
#pragma once

namespace Vexo2::objets
{

void lettreA(); // text of the statement
void lettreB(); // text of a text box
void lettreC(); // text into a string variable
void lettreD(); // text into a text box
void lettreE(); // text deleted
void lettreF(); // rich-text box saved
void lettreG(); // rich text into a rich-text box
void lettreH(); // rich text deleted
void lettreI(); // drawing surface saved as a picture
void lettreJ(); // picture into a surface, an image object or a picture element
void lettreK(); // picture deleted
void lettreL(); // sound file copied in
void lettreM(); // sound played
void lettreN(); // sound deleted
void lettreO(); // video file copied in
void lettreP(); // video played
void lettreQ(); // video deleted
void lettreR(); // data tables saved
void lettreS(); // data tables loaded
void lettreT(); // data tables deleted
void lettreU(); // one list saved
void lettreV(); // one list loaded
void lettreW(); // one list deleted
void lettreX(); // variable table saved
void lettreY(); // variable table loaded
void lettreZ(); // variable table deleted

} // namespace Vexo2::objets
