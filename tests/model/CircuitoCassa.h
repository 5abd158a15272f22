#pragma once
// An independent model for checking the curves: the woofer and its box as a
// lumped acoustic circuit, solved with complex numbers at each frequency.
//
// The woofer is given by its physical parameters (Re, Bl, Mms, Cms, Rms, Sd),
// worked out here from the Thiele-Small values a builder reads on a data
// sheet. N identical drivers work side by side in one box, each driven by
// the voltage Eg through the amplifier's resistance Rg. The box is the
// compliance Cab of its air (with the absorption resistance Rab in series),
// the leakage resistance Ral across it, and the port: mass Map with the
// resistance Rap. A closed box has no port and no leak.

#include <cmath>
#include <complex>
#include <limits>

namespace bw::test {

inline constexpr double Pi = 3.14159265358979323846;

struct Woofer {
    double Re = 0, Bl = 0, Mms = 0, Cms = 0, Rms = 0, Sd = 0;

    // From resonance, compliance volume, electrical and mechanical Q.
    static Woofer DaTS(double Fs, double Vas, double Qes, double Qms, double Sd, double Re,
                       double rho, double c)
    {
        Woofer w;
        w.Re = Re;
        w.Sd = Sd;
        w.Cms = Vas / (rho * c * c * Sd * Sd);
        w.Mms = 1 / ((2 * Pi * Fs) * (2 * Pi * Fs) * w.Cms);
        w.Bl = std::sqrt(2 * Pi * Fs * w.Mms * Re / Qes);
        w.Rms = 2 * Pi * Fs * w.Mms / Qms;
        return w;
    }
    double Fs() const { return 1 / (2 * Pi * std::sqrt(Mms * Cms)); }
    // Total Q with the amplifier's resistance Rg in the circuit.
    double Qts(double Rg = 0) const
    {
        const double ws = 2 * Pi * Fs();
        return ws * Mms / (Rms + Bl * Bl / (Re + Rg));
    }
};

struct Circuito {
    Woofer w;
    int N = 1;
    double Eg = 0, Rg = 0;
    double Cab = 0, Rab = 0;
    double Ral = std::numeric_limits<double>::infinity();
    double Map = 0, Rap = 0;  // Map = 0: no port

    // A vented box of volume V tuned to Fb with Small's losses, each Q at Fb:
    // QL = wb Cab Ral, QA = 1 / (wb Cab Rab), QP = 1 / (wb Cab Rap).
    void Reflex(double V, double Fb, double QL, double QA, double QP, double rho, double c)
    {
        const double wb = 2 * Pi * Fb;
        Cab = V / (rho * c * c);
        Map = 1 / (wb * wb * Cab);
        Ral = QL / (wb * Cab);
        Rab = QA > 0 ? 1 / (wb * Cab * QA) : 0;
        Rap = QP > 0 ? 1 / (wb * Cab * QP) : 0;
    }

    struct Flussi {
        std::complex<double> cono;      // volume velocity of one cone
        std::complex<double> condotto;  // volume velocity through all ports
        std::complex<double> irradiato; // total radiated volume velocity
        double omega = 0;
    };

    Flussi Risolvi(double f) const
    {
        using C = std::complex<double>;
        const double om = 2 * Pi * f;
        const C s(0, om);
        const double Sd2 = w.Sd * w.Sd;
        const C Zd = (w.Bl * w.Bl / (w.Re + Rg) + w.Rms) / Sd2 + s * w.Mms / Sd2 +
                     1.0 / (s * w.Cms * Sd2);
        const C pg = Eg * w.Bl / ((w.Re + Rg) * w.Sd);
        const C Ycomp = 1.0 / (1.0 / (s * Cab) + Rab);
        C Y = Ycomp;
        if (std::isfinite(Ral))
            Y += 1.0 / Ral;
        const C Zport = s * Map + Rap;
        if (Map > 0)
            Y += 1.0 / Zport;
        const C Zbox = 1.0 / Y;
        const C UD = pg / (Zd / double(N) + Zbox);  // all cones together
        const C pb = UD * Zbox;
        Flussi r;
        r.omega = om;
        r.cono = UD / double(N);
        r.condotto = Map > 0 ? pb / Zport : C(0);
        // What leaves the box through the cones, the ports and the leaks is
        // what its air is compressed by.
        r.irradiato = pb * Ycomp;
        return r;
    }

    // Peak cone excursion (mm) and peak port air velocity (m/s) for an RMS Eg.
    double Escursione(double f) const
    {
        const Flussi r = Risolvi(f);
        return std::abs(r.cono) / (r.omega * w.Sd) * std::sqrt(2.0) * 1000;
    }
    double Velocita(double f, double areaCondotti) const
    {
        return std::abs(Risolvi(f).condotto) / areaCondotti * std::sqrt(2.0);
    }
    // SPL at 1 m in half space (dB re 20 uPa).
    double Spl(double f, double rho) const
    {
        const Flussi r = Risolvi(f);
        const double p = rho * r.omega * std::abs(r.irradiato) / (2 * Pi);
        return 20 * std::log10(p / 2e-5);
    }
};

}  // namespace bw::test
