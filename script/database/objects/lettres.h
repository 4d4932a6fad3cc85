// The letters of KERVAOBJECT that need no window, each reading its whole
// statement. B, D, F, G, I, J, M and P trade with the run-time window's
// elements: they are on the window's side of the object fields.
#pragma once

namespace Vexo2::objets
{

void lettreA(); // text of the statement
void lettreC(); // text into a string variable
void lettreE(); // text deleted
void lettreH(); // rich text deleted
void lettreK(); // picture deleted
void lettreL(); // sound file copied in
void lettreN(); // sound deleted
void lettreO(); // video file copied in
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
