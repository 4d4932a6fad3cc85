// The ray tracer's numeric routines (doubles, radians): two arc cosines, the
// angle of a point of the plane, the polar angle and azimuth of a unit
// vector, angles brought into one turn or one half turn, a rotation matrix
// from three angles, the choice of a ray parameter, normalisation and two
// colour routines. Stateless; safe from any thread.
//
// Two values of pi: every routine uses the decimal 3.14159265358979 except
// calculerarccos, which answers the full-precision pi (4 arctan 1) for -1.
#pragma once

#include <array>
#include <cstdint>

namespace CmodMaths
{

inline constexpr double pi = 3.14159265358979;

// Rows and columns 1..3 (element (i, j) is m[i - 1][j - 1]).
using Matrice3 = std::array<std::array<double, 3>, 3>;

// |x| < 1: the arc cosine; exactly 1: 0; exactly -1: 4 arctan 1; else 0.
double calculerarccos(double x);
// The same with a tolerance of 0.0001 at +-1 (answering 0 and 3.14159265358979).
double calculerarccostolerant(double x);
// Polar angle from +z and azimuth (signed by y) of a unit vector.
void calculerangles(double x, double y, double z, double& theta, double& phi);
// The angle of the point (X, Y), in -pi/2 .. 3pi/2 (not the usual atan2).
double calculerarctan(double X, double Y);
// Into 0 .. 2pi and 0 .. pi by adding or taking whole turns (half turns);
// an angle that is infinite or not a number comes back as 0.
double ramenertour(double a);
double ramenerdemitour(double a);
// Rz(psi) . Ry(-theta) . Rz(-phi): applied to a column vector it takes
// world directions into the frame whose z axis has polar angle theta and
// azimuth phi (row 3); psi turns the frame about that axis.
Matrice3 calculermatricerotation(double theta, double phi, double psi);
// The ray parameter to keep of two candidates (negative: missing).
double choisirracine(double a, double b);
// Divides the vector by its length when that is above 0; answers the length.
double normaliservecteur(double& x, double& y, double& z);
// The mean of the three components of a colour value (red in the low
// byte); 0 for a value of 0 or less.
double calculergris(int32_t v);
// Splits a colour value into its components when it is above 0 (a blue
// part that does not fit a byte is left as given).
void separercouleur(int32_t v, uint8_t& r, uint8_t& g, uint8_t& B);

} // namespace CmodMaths
