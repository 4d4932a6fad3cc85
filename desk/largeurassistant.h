// The module assistant's width, with its "Appliquer" button shown only
// while the panel holds it whole.
#pragma once

namespace Module1
{

class FrmVexo;

void largeurassistant(FrmVexo& f, float largeur);

} // namespace Module1
