// The one table of the sheet's fields, as the readers use it: every field a
// file fills has its row, a value is judged by the row's rules, and a text
// is cut to what a field holds.
#include <gtest/gtest.h>

#include "model/fields/CampiFoglio.h"
#include "model/files/DatiProgetto.h"
#include "model/files/DatiTrasduttore.h"

namespace bw {
namespace {

TEST(CampiFoglio, EveryFieldAFileFillsHasItsRow)
{
    for (const CampoProgetto& c : CampiDelFoglio())
        EXPECT_NE(CampoFoglioDi(c.controllo), nullptr) << c.controllo;
    for (const RigaTrasduttore& r : TabellaDatiTrasduttore())
        EXPECT_NE(CampoFoglioDi(r.casella), nullptr) << r.casella;
    EXPECT_EQ(CampoFoglioDi("txtnothing"), nullptr);
    // Each row once.
    for (const CampoFoglio& c : CampiFoglio())
        EXPECT_EQ(CampoFoglioDi(c.nome), &c) << c.nome;
}

TEST(CampiFoglio, ANumberAsTheProgramShowsOne)
{
    struct Caso {
        const char* testo;
        bool numero;
    };
    const Caso casi[] = {
        {"8", true},          {"12.3456", true},     {".5", true},          {"5.", true},
        {"-12.345", true},    {"123.456E-06", true}, {"1.2345E+07", true},  {"1E+308", true},
        {"", false},          {".", false},          {"-", false},          {"1e308", false},
        {"1E308", false},     {"1E+", false},        {"+5", false},         {"5 ", false},
        {" 5", false},        {"27,5", false},       {"1.2.3", false},      {"NaN", false},
        {"inf", false},       {"5-", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NumeroMostrato(c.testo), c.numero) << "'" << c.testo << "'";
}

TEST(CampiFoglio, AValueIsJudgedByItsFieldsRow)
{
    struct Caso {
        const char* campo;
        std::string testo;
        EsitoValore esito;
    };
    using E = EsitoValore;
    const Caso casi[] = {
        // A typed number: no sign, no zero where the field refuses it.
        {"txtpotenza", "", E::Ammesso},      {"txtpotenza", "150", E::Ammesso},
        {"txtpotenza", "0", E::Zero},        {"txtpotenza", "0.0", E::Zero},
        {"txtpotenza", "-1", E::Negativo},   {"txtpotenza", "abc", E::NonNumero},
        {"txtpotenza", std::string(400, '9'), E::TroppoGrande},
        {"txtpotenza", "1E+309", E::TroppoGrande},
        {"txtpotenza", "1E-400", E::Zero},   // reads 0
        // "0" alone refused once left; "0.0" taken.
        {"txthg", "0", E::Zero},             {"txthg", "0.0", E::Ammesso},
        // Vas: empty taken (to be derived), a written zero not.
        {"txtvas", "", E::Ammesso},          {"txtvas", "0", E::Zero},
        {"txtvas", "800E-06", E::Ammesso},
        // Re's own rule; D takes 0 (D and Sd are refused only as a pair).
        {"txtrvc", "0", E::Zero},            {"txtd", "0", E::Ammesso},
        // The occupied volume takes 0; the temperature not "0" but "0.5".
        {"txtingombro", "0", E::Ammesso},    {"txttemperatura", "0", E::Zero},
        {"txttemperatura", "0.5", E::Ammesso}, {"txttemperatura", "-5", E::Negativo},
        // Derived values: numbers, zero taken, no sign.
        {"txtcas", "8.17E-06", E::Ammesso},  {"txtcas", "0", E::Ammesso},
        {"txtcas", "-1", E::Negativo},       {"txtcas", "NaN", E::NonNumero},
        // Lists.
        {"cmbnumvc", "2", E::Ammesso},       {"cmbnumvc", "3", E::FuoriLista},
        {"cmbnumvc", "1.0", E::FuoriLista},  {"cmbk", "1.17(20%)", E::Ammesso},
        {"cmbk", "1.3", E::FuoriLista},
        // A port too short for its walls: the notice in both lengths, no other text.
        {"txtlungmis", "Troppo corto", E::Ammesso}, {"txtlungappa", "Troppo corto", E::Ammesso},
        {"txtlungmis", "Troppo", E::NonNumero}, {"txtareasez", "Troppo corto", E::NonNumero},
        // Texts: any, within the length.
        {"txtmarca", "-1 NaN", E::Ammesso},  {"txtmarca", std::string(32767, 'x'), E::Ammesso},
        {"txtmarca", std::string(32768, 'x'), E::TroppoLungo},
        {"txtcommento", std::string(CommentoMassimo, 'x'), E::Ammesso},
        {"txtcommento", std::string(CommentoMassimo + 1, 'x'), E::TroppoLungo},
    };
    for (const Caso& c : casi) {
        const CampoFoglio* campo = CampoFoglioDi(c.campo);
        ASSERT_NE(campo, nullptr) << c.campo;
        EXPECT_EQ(GiudicaValore(*campo, c.testo), c.esito) << c.campo << " <- " << c.testo.substr(0, 20);
    }
    // 65527: a line of 64 KiB less its CR and "Comment=".
    EXPECT_EQ(CommentoMassimo, 65536u - 1 - 8);
}

// Leaving a numeric field refuses what the file readers would refuse in
// it, with the field's message; a text reading 0 stays its zero rule's.
TEST(CampiFoglio, LeavingRefusesWhatNoFileTakesBack)
{
    // The double just below the largest, in full digits: the largest number
    // a field takes.
    const std::string massimo = "179769313486231550856124328384506240234343437157459335924404872448581845754556"
                                "114388470639943126220321960804027157371570809852884964511743044087662767600909"
                                "594331927728237078876188760579532563768698654064825262115771015791463983014857"
                                "704008123419459386245141723703148097529108423358883457665451722744025579520";
    const std::string oltre = "1" + std::string(309, '0');  // 1E+309
    struct Caso {
        const char* campo;
        std::string testo;
        bool bloccato;
        int messaggio;
    };
    const Caso casi[] = {
        {"txtpotenza", std::string(400, '9'), false, 122}, {"txtfs", oltre, false, 122},
        {"txtfs", massimo, false, 0},                      {"txtvolnetto", oltre, false, 122},
        {"txtpressione", oltre, false, 122},               {"cmbDoa", oltre, false, 122},
        {"txtfs", oltre, true, 0},  // locked: nobody could put it right
        {"txthg", ".", false, 114},                        {"txtd", ".", false, 114},
        {"txtd", "1.", false, 0},                          {"txtd", ".5", false, 0},
        {"txtxmax", ".", false, 0},  // its zero rule's: "Please enter a non zero value"
        {"txthg", "0", false, 0},    // refused once the focus has left, by its own rule
        {"cmbnumdriver", oltre, false, 0},  // put back by the combo's own leave
        {"cmballi", ".", false, 0},
        {"txtmarca", oltre, false, 0},      {"txtcas", oltre, false, 0},  // not numeric keys
    };
    for (const Caso& c : casi) {
        const CampoFoglio* campo = CampoFoglioDi(c.campo);
        ASSERT_NE(campo, nullptr) << c.campo;
        EXPECT_EQ(MessaggioAllUscita(*campo, c.testo, c.bloccato), c.messaggio)
            << c.campo << " <- " << c.testo.substr(0, 20);
    }
    EXPECT_TRUE(OltreUnDouble(oltre));
    EXPECT_FALSE(OltreUnDouble(massimo));
    EXPECT_EQ(MessaggioValore(EsitoValore::Ammesso), 0);
    EXPECT_EQ(MessaggioValore(EsitoValore::Zero), 125);
    EXPECT_EQ(MessaggioValore(EsitoValore::NonNumero), 114);
}

TEST(CampiFoglio, ATextIsCutToWhatAFieldHolds)
{
    // Characters as a one-line field counts them: UTF-16 units.
    EXPECT_EQ(CaratteriNelCampo("abc"), 3u);
    EXPECT_EQ(CaratteriNelCampo("\xc3\xa8\xe2\x82\xac"), 2u);  // e grave, euro sign
    EXPECT_EQ(CaratteriNelCampo("\xf0\x9f\x94\x8a"), 2u);      // a loudspeaker beyond U+FFFF

    struct Caso {
        LimiteCampo limite;
        std::string prima, inserito, dopo;
        bool tagliato;
        std::string resta;
    };
    const Caso casi[] = {
        {{5, false}, "ab", "cd", "e", false, "cd"},
        {{5, false}, "ab", "cdef", "e", true, "cd"},
        {{5, false}, "abcde", "f", "", true, ""},
        {{5, false}, "abcdef", "g", "", true, ""},  // already over: nothing more
        {{5, false}, "", "\xc3\xa8\xc3\xa8\xc3\xa8\xc3\xa8\xc3\xa8\xc3\xa8", "", true,
         "\xc3\xa8\xc3\xa8\xc3\xa8\xc3\xa8\xc3\xa8"},  // characters, not bytes
        {{5, true}, "", "\xc3\xa8\xc3\xa8\xc3\xa8", "", true, "\xc3\xa8\xc3\xa8"},  // bytes, whole characters
        {{4, false}, "ab", "\xf0\x9f\x94\x8a" "c", "", true, "\xf0\x9f\x94\x8a"},   // two units
        {{3, false}, "ab", "\xf0\x9f\x94\x8a", "", true, ""},                       // no half of one
    };
    for (const Caso& c : casi) {
        std::string inserito = c.inserito;
        EXPECT_EQ(TagliaAlLimite(c.limite, c.prima, inserito, c.dopo), c.tagliato) << c.prima << c.inserito;
        EXPECT_EQ(inserito, c.resta) << c.prima << c.inserito;
    }
    EXPECT_EQ(LimiteDi(*CampoFoglioDi("txtcommento")).massimo, CommentoMassimo);
    EXPECT_TRUE(LimiteDi(*CampoFoglioDi("txtcommento")).inByte);
    EXPECT_EQ(LimiteDi(*CampoFoglioDi("txtmarca")).massimo, 32767u);
    EXPECT_FALSE(LimiteDi(*CampoFoglioDi("txtfs")).inByte);
}

}  // namespace
}  // namespace bw
