#pragma once
// The program's windows by the names the runtime knows them by: each window
// is made under its name, registered under it, and looked up by it where the
// program truly goes by name (the model touching a window's controls and
// pictures, the menus that show a window, the windows a project closes, the
// placement and the life of the windows). Code writes these constants, so a
// mistyped name does not compile; what one window asks another to do goes
// through `Program::links`, not through a name.

namespace bw::NomeFinestra {

// The design sheet and the dialogs it hands its choices to.
inline constexpr const char* frmthsm = "frmthsm";
inline constexpr const char* frmbox = "frmbox";
inline constexpr const char* frmwooferconn = "frmwooferconn";
inline constexpr const char* frmopzioni = "frmopzioni";
inline constexpr const char* frmAbout = "frmAbout";

// The graphs.
inline constexpr const char* frmgrafcassa = "frmgrafcassa";
inline constexpr const char* frmgrafico = "frmgrafico";
inline constexpr const char* frmFase = "frmFase";
inline constexpr const char* frmspl = "frmspl";
inline constexpr const char* frmsplMax = "frmsplMax";
inline constexpr const char* frmescursione = "frmescursione";
inline constexpr const char* frmairspeed = "frmairspeed";

// The tools.
inline constexpr const char* frmcalcolatrice = "frmcalcolatrice";
inline constexpr const char* frmdimensioni = "frmdimensioni";
inline constexpr const char* frmalfa = "frmalfa";
inline constexpr const char* frmfiltri = "frmfiltri";
inline constexpr const char* frmvalf = "frmvalf";
inline constexpr const char* frmvalc = "frmvalc";
inline constexpr const char* frmFaseSh = "frmFaseSh";
inline constexpr const char* frmfasecompl = "frmfasecompl";
inline constexpr const char* frmsommadelay = "frmsommadelay";

}  // namespace bw::NomeFinestra
