#pragma once
// What the project-file tests share: the program's own string tables
// (MotiviProva.h), the fixture files, and the project that the hand-written fixture
// reflex_trapezio.pro holds.

#include <gtest/gtest.h>

#include <string>

#include "model/files/DatiProgetto.h"
#include "model/files/FileTesto.h"
#include "model/state/Messaggi.h"
#include "tests/model/MotiviProva.h"

namespace bw::test {

inline std::string Fixture(const std::string& cartella, const std::string& nome)
{
    std::string byte;
    Motivo errore;
    const std::string percorso = std::string(BW_SOURCE_DIR) + "/tests/fixtures/" + cartella + "/" + nome;
    EXPECT_TRUE(LeggiFileIntero(percorso, 1u << 24, byte, errore)) << percorso << ": " << errore;
    return byte;
}

// A vented trapezoidal box with two ports of rectangular section, two
// drivers in parallel, an imported Zmax and a -3 dB frequency: every
// optional line of the file is there (90 lines).
inline DatiProgetto ProgettoReflex()
{
    DatiProgetto d;
    d.txtproduttore = "Northfield Acoustics";
    d.txtmarca = "NF";
    d.txtmodello = "W300";
    d.txtdatifor = "Datasheet rev. B";
    d.txtdatacreaz = "14/03/2023";
    d.DataModifica = "02/05/2024";
    d.txtcommento = "Measured at 25\xC2\xB0" "C\r\nPaper cone";
    d.txtpotenza = "150";
    d.txtimpedenza = "8";
    d.txtsensibilita = "89.5";
    d.txthg = "8";
    d.txtxmax = "6.5";
    d.txtrendimento = "0.46";
    d.txtle = "1.23";
    d.cmbnumvc = "1";
    d.txtzmax = "54.2";  // the imported value is written in its place
    d.ZmaxImpedenza = 54.25;
    d.txtzmin = "6.1";
    d.txtfs = "27.5";
    d.txtfl = "22.1";
    d.txtfh = "34.2";
    d.txtrvc = "5.6";
    d.txtbw = "12.1";
    d.txtbl = "10.2";
    d.txtd = "255";
    d.txtsd = "0.0330";
    d.txtlces = "42.11";
    d.txtcmes = "598.7";
    d.txtrmes = "48.6";
    d.txtqmesin = "4.12";
    d.txtqes = "0.41";
    d.txtqts = "0.373";
    d.txtcms = "0.00104";
    d.txtmms = "0.0322";
    d.txtrms = "1.35";
    d.txtcas = "8.17E-06";
    d.txtmas = "29.56";
    d.txtras = "1240.2";
    d.txtvas = "0.0953";
    d.txtforo = "282";
    d.txtprof = "128";
    d.txtlagmagne = "156";
    d.txtprofmag = "20";
    d.txtesterno = "305";
    d.txtspesbordo = "8";
    d.txtdiambob = "38.5";
    d.txtvolume = "";  // written as its default "0"
    d.txttemperatura = "22";
    d.txtpressione = "100800";
    d.txtvelocita = "344.2";
    d.blocco = TipoBlocco::Reflex;
    d.cmballi = "0.707";  // not the vented block's
    d.cmbql = "7";
    d.cmbforma = "Trapezoidal";
    d.cmbrappo = "1.62  1  0.62";
    d.txtl = "38.5";
    d.txth = "62.4";
    d.txtp = "41.2";
    d.txtld = "30.1";
    d.txtboxvolume = "101.2";
    d.cmbnumcond = "2";
    d.txtlungmis = "21.3";
    d.txtlungappa = "24.6";
    d.cmbDoa = "5";
    d.txtareasez = "40";
    d.txtseztot = "80";
    d.txtminsv = "35.2";
    d.LatoB = true;
    d.txtb = "8";
    d.cmbnumdriver = "2";
    d.txtvolnetto = "85.4";
    d.txtingombro = "1.5";
    d.txtvoloccu = "2.6";
    d.txtfb = "31.2";
    d.txtfreriso = "34.8";
    d.txtvolappa = "92.3";
    d.cmbk = "1.27(10%)";
    d.cmbgradi = "10";
    d.CoeffK = 1.27272727;
    d.DensitaAria = 1.18389083932371;
    // 27.5 / 0.41 as an earlier save kept it, to 15 digits: the file is
    // written again with those very digits.
    d.EBP = 67.0731707317073;
    d.NumDriver = 2;
    d.NumCondotti = 2;
    d.SplMaxRiferimento = 112.4;
    d.SplRiferimento = 0;
    d.F3Reflex = 29.8;
    d.LarghezzaCassa = 38.5;
    d.AltezzaCassa = 62.4;
    d.ProfonditaCassa = 41.2;
    d.ProfonditaTrapezio = 41.2;
    d.LarghezzaPosteriore = 30.1;
    d.Collegamento = "parallel";
    d.Rs = 0.1;
    d.SpessoreLegno = 18;
    return d;
}

}  // namespace bw::test
