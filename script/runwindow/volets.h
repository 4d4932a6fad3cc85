// The picture-scroll panes of the run-time window and their layout, the
// mouse on its surfaces and its two game timers: the parts of the window
// that the picture, sprite and input instructions drive.
#pragma once

namespace Vexo
{

class FrmVexo1;

// Lays pane n (0..4) out for the size of its surface 20 + n: a bar for each
// direction in which the surface is larger than the pane by more than
// 2 pixels (ranged to bring its far edge in, value 0, surface at that edge),
// a smaller surface centred without bars. PICTURESCROLL, PICTUREBOX and
// TRANSMIT call it.
void ajustedefilimage(int n);
// The bars of pane n along its bottom and right edges for a new size.
void placerbarresvolet(int n, float largeur, float hauteur);

// The handlers of the window's parts (bound once, by its constructor).
void brancherVolets(FrmVexo1& f);
void brancherSouris(FrmVexo1& f);
void brancherTics(FrmVexo1& f);

// The animation timer's tick and the joystick timer's tick.
void ticanimation();
void ticjoystick();

} // namespace Vexo
