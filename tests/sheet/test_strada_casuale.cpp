// Random roads through the real sheet, each a new project and a few hundred
// changes a builder can make, saved and opened again after every one (see
// StradaCasuale.h): whatever the sheet lets a builder make, Save keeps and
// Open gives back. Fixed seeds, so that a failure is the same on every run;
// BW_STRADA_SEME and BW_STRADA_PASSI run a road with another seed or for
// longer.
#include "tests/sheet/StradaCasuale.h"

namespace bw::test {
namespace {

void Percorri(const ProfiloStrada& p)
{
    StradaCasuale strada(ProfiloDallAmbiente(p));
    strada.Percorri();
}

// A closed box of a driver whose Vas Compute derived: the air and the
// volumes near the largest closed box. The walk mostly goes on from the
// sheet as it was, where the Vas stays derived.
TEST(StradaCasuale, ClosedBoxVasDerived) { Percorri({"ClosedBoxVasDerived", 36, 400, true, false, 0.0, "chi", 0.1}); }

// A vented box of a driver typed whole: ports, shapes, the alignment chart.
TEST(StradaCasuale, VentedBoxVasTyped) { Percorri({"VentedBoxVasTyped", 37, 400, false, false, 0.0, "ref"}); }

// Either box, as the seed answers Compute, Vas derived.
TEST(StradaCasuale, EitherBoxVasDerived) { Percorri({"EitherBoxVasDerived", 44, 400, true, false, 0.0, ""}); }

// Every number typed with real keys and decimal commas.
TEST(StradaCasuale, DecimalCommas) { Percorri({"DecimalCommas", 7, 300, false, true, 0.0, ""}); }

// Values at the edges of what the fields take: the largest double below
// DBL_MAX written whole, tiny fractions, many digits.
TEST(StradaCasuale, NumbersAtTheEdges) { Percorri({"NumbersAtTheEdges", 5, 300, true, false, 0.15, ""}); }

}  // namespace
}  // namespace bw::test
