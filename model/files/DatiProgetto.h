#pragma once
// The project record: every value a project file carries. Most are the
// design sheet's field texts exactly as shown ("." decimals, the computed
// ones as FormattaNumero wrote them); the rest are numbers of the design
// state. Save gathers the record from the sheet and the state and writes it
// (FileProgetto.h); Open reads a file into a record and, only when the whole
// file is sound, puts it on the sheet and into the state.
//
// The sheet's side uses CampiDelFoglio() both ways: Save copies each
// control's text into the record, Open writes back the texts the file
// carried (CampoNelFile), in the order of the file's lines.

#include <string>
#include <string_view>
#include <vector>

#include "model/box/Condotto.h"
#include "model/state/ValoriProgetto.h"

namespace bw {

struct CondizioniAria;
struct DesignState;

// The box block of the file is the design's box type (TipoBlocco,
// model/state/ValoriProgetto.h): none (a project saved before any design),
// a closed box or a vented box.

// Whether the block is a vented box's, whose lines are its losses, its
// ports and side b (a closed box's: its alignment). A switch over every
// type, as every choice between the box types is: a new type stops the
// build until it says which lines it carries.
bool BloccoReflex(TipoBlocco b);

// The box type of a box tab's key: "chi" a closed box, "ref" a vented box,
// any other key none; and the key of a box type's tab ("" for none). The
// one place where a tab key and a box type meet.
TipoBlocco BloccoDellaChiave(std::string_view chiave);
const char* ChiaveDelBlocco(TipoBlocco b);

struct DatiProgetto {
    // --- General page ------------------------------------------------------
    std::string txtproduttore, txtmarca, txtmodello, txtdatifor;
    // Date of creation, "dd/mm/yyyy" (any separator). Written as the file's
    // creation date when it is a valid date, otherwise the save date takes
    // its place; read back as "dd/mm/yyyy", empty when the file's is no date.
    std::string txtdatacreaz;
    std::string txtcommento;  // several lines on the sheet, one line in the file
    std::string txtpotenza, txtimpedenza, txtsensibilita, txthg, txtxmax, txtrendimento, txtle;
    std::string cmbnumvc;

    // --- Parameters page ---------------------------------------------------
    std::string txtzmax, txtzmin, txtfs, txtfl, txtfh, txtrvc, txtbw, txtbl, txtd, txtsd;
    std::string txtlces, txtcmes, txtrmes;
    std::string txtqmesin;  // Qms as entered or measured; Open also puts it into txtqmes
    std::string txtqes, txtqts, txtcms, txtmms, txtrms, txtcas, txtmas, txtras, txtvas;

    // --- Dimensions page (mm, the volume in litres) --------------------------
    std::string txtforo, txtprof, txtlagmagne, txtprofmag, txtesterno, txtspesbordo, txtdiambob,
        txtvolume;

    // --- Settings page -------------------------------------------------------
    std::string txttemperatura, txtpressione, txtvelocita;

    // --- Box page ------------------------------------------------------------
    TipoBlocco blocco = TipoBlocco::Nessuno;
    std::string cmballi;  // closed box: the alignment's Qtc
    std::string cmbql;    // vented box: the losses QL
    std::string cmbforma, cmbrappo;
    std::string txtl, txth, txtp;
    std::string txtld;  // rear side of a trapezoidal box; its line only when not empty
    std::string txtboxvolume;
    std::string cmbnumcond, txtlungmis, txtlungappa, cmbDoa, txtareasez, txtseztot, txtminsv;
    // A rectangular port: the vented block carries its side b (txtb).
    bool LatoB = false;
    std::string txtb;
    std::string cmbnumdriver, txtvolnetto, txtingombro, txtvoloccu, txtfb, txtfreriso;
    std::string txtvolappa, cmbk;
    std::string cmbgradi;  // tilt of a trapezoid's sides; only for a trapezoidal shape

    // --- Design state --------------------------------------------------------
    // Found by an impedance import; 0 = none, the field's text is written.
    // Never read back: Open leaves both 0.
    double ZmaxImpedenza = 0, FsImpedenza = 0;
    double CoeffK = 0;         // filling factor k
    double DensitaAria = 0;    // kg/m3, the air the design was made with
    double EBP = 0;            // Hz
    int NumDriver = 1;         // drivers; read from the box block's count (1 without a block)
    int NumCondotti = 1;       // ports; read from the vented block's count
    double Vd = 0;             // displaced volume as the file holds it; the writer computes its own
    double SplMaxRiferimento = 0, SplRiferimento = 0;  // dB; written, not restored
    double F3Reflex = 0;       // Hz; its line only when not 0
    double LarghezzaCassa = 0, AltezzaCassa = 0, ProfonditaCassa = 0;  // cm
    double ProfonditaTrapezio = 0, LarghezzaPosteriore = 0;           // cm, trapezoid only
    std::string Collegamento;  // "biamp", "parallel" or "series"
    double Rs = 0;             // ohm
    int SpessoreLegno = 0;     // mm

    // The save date, "dd/mm/yyyy": the file's modification date, and its
    // creation date when txtdatacreaz holds none. Read back from the file.
    std::string DataModifica;
};

// Which part of the file a field's line belongs to.
enum class ParteProgetto {
    Sempre,   // the fixed lines and the tail
    Blocco,   // either box block
    Chiusa,   // the closed block only
    Reflex,   // the vented block only
    LatoB,    // the side-b line of a vented block with a rectangular port
    Trapezio  // the trapezoid's lines of the tail
};

// A sheet control the file carries, and its place in the record.
struct CampoProgetto {
    const char* controllo;
    std::string DatiProgetto::*testo;
    ParteProgetto parte;
    // A second control Open fills with the same text ("txtqmes" for Qms,
    // "txtfstrasdu" for Fs), or nullptr.
    const char* anche = nullptr;
};

// Every control the file carries, in the order of its lines.
const std::vector<CampoProgetto>& CampiDelFoglio();

// Whether the record read from a file carries this field (Open writes only
// those; the others keep what the sheet shows).
bool CampoNelFile(const DatiProgetto& d, const CampoProgetto& c);

// The two shape texts of the box page in either language: a file written
// with the English tables opens with the Italian ones and the other way round.
bool FormaTrapezoidale(std::string_view cmbforma);
bool FormaPrismatica(std::string_view cmbforma);
// The side-b key of a vented block, in either language ("Side b", "Lato b").
bool ChiaveLatoB(std::string_view chiave);

// Whether Save writes the side-b line of a vented block: for the port shape
// the sheet shows (FormaCondottoMostrata), whatever side b holds or whether
// it is visible. Open shows the rectangle exactly when the line is there.
bool LatoBDaSalvare(FormaCondotto forma);

// True when `testo` is a date "dd/mm/yyyy" (any single character as
// separator) that exists in the calendar.
bool DataValida(std::string_view testo);

// The design-state numbers Save writes, copied into the record: the
// imported Zmax and Fs, k, the air density, EBP, the number of drivers, the
// project options. What belongs to a design is written only for the design
// the record carries (`d.blocco`, set first), otherwise as a new project
// writes it, so that nothing of an earlier design or project goes into the
// file: the inner dimensions only with a box block (0 without), the vented
// box's -3 dB frequency only with a vented block (no line otherwise), and
// the SPL and maximum-SPL reference levels only while the graph that worked
// each out for this design is open (0 otherwise; every re-design closes
// them); without a box block, too, the apparent volume and the box shape
// the sheet's box page may still hold from a design before a Reset are
// those of a new sheet (no volume, no trapezoid). The field texts, the
// block, side b and the dates are the caller's.
void StatoNelProgetto(const DesignState& s, DatiProgetto& d);

// The driver values an opened project designs with: what Compute derives
// from the record's fields on the road of entered parameters (an opened
// project is one), with the record's amplifier resistance Rs and the air
// `aria` holds: Qts with Rs, and Vas. False when Compute could not derive
// them from these fields (a field it needs is empty or zero).
bool ParametriDelProgetto(const DatiProgetto& d, const CondizioniAria& aria, double& Qts, double& Vas);

// The design values Open takes from a sound record: the air density the
// design was made with (the speed of sound following it at the pressure in
// the state); the parsed Bw; Qts and Vas as Compute derives them
// (ParametriDelProgetto, in that air; the parsed Qts and Vas texts when it
// cannot); the design's box type, the block's (none without one); with a
// box block its name ("ClosedBox"/"VentedBox"), the number of drivers, the
// net and apparent volume in m3 (a vented box's apparent volume worked out
// from its net volume and k when its text is theirs, to its last
// character) and, for a vented box, the number of ports
// and their section (the larger of the section's text and the section the
// diameter, or side a and side b, gives: the one that reads back as both,
// so that a port sized again on Open shows the diameter typed), the tuning
// of the Fb text and the box losses of the
// losses combo; the filling factor, EBP, the -3 dB
// frequency, the inner dimensions, the trapezoid's when the file has them,
// and the project options. FsImpedenza and ZmaxImpedenza become 0: the
// file's Fs and Zmax are the sheet's texts from now on. Flags and paths are
// the caller's.
void ApplicaStatoProgetto(const DatiProgetto& d, DesignState& s);

}  // namespace bw
