#pragma once
// The fixed lines at the head of a project file, in their order: the one
// table the project's reader (FileProgetto.cpp) and its writer
// (ScritturaProgetto.cpp) walk, so that what is written is what is read.

#include <string>

#include "model/files/DatiProgetto.h"

namespace bw::righe_progetto {

using D = DatiProgetto;

// The lines 1 to 49, in order. Dates, Zmax and Fs have rules of their own.
enum class Tipo { Testo, DataAggiunta, DataModifica, Commento, Zmax, Fs };

struct RigaFissa {
    const char* chiave;
    std::string D::*testo;
    const char* predefinito;  // written for an empty field; nullptr: the key alone
    Tipo tipo = Tipo::Testo;
};

inline const RigaFissa righeFisse[] = {
    {"Manufacturer=", &D::txtproduttore, nullptr},
    {"Brand=", &D::txtmarca, nullptr},
    {"Model=", &D::txtmodello, nullptr},
    {"ProvidedBy=", &D::txtdatifor, nullptr},
    {"DateAdded=", &D::txtdatacreaz, nullptr, Tipo::DataAggiunta},
    {"DateModified=", &D::DataModifica, nullptr, Tipo::DataModifica},
    {"Comment=", &D::txtcommento, nullptr, Tipo::Commento},
    {"Pe=", &D::txtpotenza, "0"},
    {"Znom=", &D::txtimpedenza, "8"},
    {"Spl=", &D::txtsensibilita, "0"},
    {"Hg=", &D::txthg, "0"},
    {"Xmax=", &D::txtxmax, "0"},
    {"no=", &D::txtrendimento, "0"},
    {"Le=", &D::txtle, "0"},
    {"numVC=", &D::cmbnumvc, "1"},
    {"Zmax=", &D::txtzmax, nullptr, Tipo::Zmax},
    {"Zmin=", &D::txtzmin, "0"},
    {"Fs=", &D::txtfs, nullptr, Tipo::Fs},
    {"Fl=", &D::txtfl, "0"},
    {"Fh=", &D::txtfh, "0"},
    {"Rvc=", &D::txtrvc, nullptr},
    {"Bw=", &D::txtbw, nullptr},
    {"Bl=", &D::txtbl, nullptr},
    {"D=", &D::txtd, nullptr},
    {"Sd=", &D::txtsd, nullptr},
    {"Lces=", &D::txtlces, nullptr},
    {"Cmes=", &D::txtcmes, nullptr},
    {"Res=", &D::txtrmes, nullptr},
    {"Qms=", &D::txtqmesin, nullptr},
    {"Qes=", &D::txtqes, nullptr},
    {"Qts=", &D::txtqts, nullptr},
    {"Cms=", &D::txtcms, nullptr},
    {"Mms=", &D::txtmms, nullptr},
    {"Rms=", &D::txtrms, nullptr},
    {"Cas=", &D::txtcas, nullptr},
    {"Mas=", &D::txtmas, nullptr},
    {"Ras=", &D::txtras, nullptr},
    {"Vas=", &D::txtvas, nullptr},
    {"Basket=", &D::txtforo, "0"},
    {"Depth=", &D::txtprof, "0"},
    {"Magnet=", &D::txtlagmagne, "0"},
    {"MagDepth=", &D::txtprofmag, "0"},
    {"Outer=", &D::txtesterno, "0"},
    {"Thickness=", &D::txtspesbordo, "0"},
    {"Vcd=", &D::txtdiambob, "0"},
    {"Dvol=", &D::txtvolume, "0"},
    {"Temperature=", &D::txttemperatura, "25"},
    {"Pressure=", &D::txtpressione, "101325"},
    {"Velocity=", &D::txtvelocita, "346.253"},
};

}  // namespace bw::righe_progetto
