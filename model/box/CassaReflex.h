#pragma once
// The vented (bass-reflex) box: its design from the driver, its fourth-order
// response with leakage losses QL, and the re-tunings that follow a new net
// volume, new air or an opened project, the ports staying as built.
//
// The procedures return false when they could not compute (a message was
// then shown and nothing changed) and true otherwise.

#include <optional>

#include "model/state/Messaggi.h"

namespace bw {

struct Modello;

// First design: net volume VasT * 20 * Qts^3.3, tuning Fs * (VasT / Vb)^0.31,
// the -3 dB frequency of its response (TaglioReflex); the port section is the minimum for the
// drivers' Xmax and Sd (the default round port of 67 mm when either is
// missing or gives no positive section); then the response and graph, the
// box fields, the inner dimensions and the port.
bool ProgettaCassaReflex(Modello& m);

// The response of a vented box of net volume Vb (m3), tuning Fb, total
// compliance volume VasT (m3) and driver Fs, Qts, with the box losses QL of
// the state, into CassaX / CassaY and OffsetGrafico. Does not redraw.
bool RispostaCassaReflex(Modello& m, double Vb, double Fs, double Qts, double Fb, double VasT);

// After a new net volume (the caller has set VolApparenteReflex): the tuning
// the ports as built give with it, the pole frequency and the apparent port
// length. When the length field holds no number the tuning stays and the
// port is re-sized for it. A rectangular port without side b changes nothing.
bool FbDaVolumeNetto(Modello& m);

// The box tab after the air (AriaCambiata) or a box option (Cambiato)
// changed: the shapes shown, the volumes refilled; with new air the ports as
// built set a new tuning, with an option change the response is redrawn,
// each with its -3 dB frequency. Leaves both flags to the caller.
bool AggiornaCassaReflex(Modello& m);
// The refusal AggiornaCassaReflex would show in the design and on the sheet
// as they stand, worked out without writing or showing anything; none when
// it would design the box.
std::optional<Avviso> RifiutoAggiornaCassaReflex(Modello& m);

// An opened vented project: the display of the port shape shown (Open shows
// the shape the file saved), the transducer Fs, then the tuning from the
// port as loaded (AggiornaCondotto).
bool ImpostaSezioneCondotto(Modello& m);

// --- Re-designs after the sheet's options ---------------------------------
// Each computes and checks all it will write first; on a refusal one
// message is shown and nothing changes.

// The first design's rules for the net volume Vb (m3) rather than its own:
// tuning from VasT / Vb, the -3 dB frequency of its response, the minimum port section (the default
// without Xmax or Sd), the response and graph, the box fields, the inner
// dimensions and the ports, a rectangular port made square. The number of
// drivers changed.
bool ProgettaCassaReflexDaVolume(Modello& m, double Vb);

// The tuning (into Fb) that the ports as built give with the net volume Vb
// (m3): Fb keeps its value when the ports have no dimensions or no length
// to tune by. Changes nothing.
bool AccordoDaVolumeNetto(Modello& m, double Vb, double& Fb);

// The vented box of net volume Vb and apparent volume volApparente (m3)
// tuned to Fb with the losses QL of the state: the response and graph with
// its -3 dB frequency (F3Reflex and the box window's field), the box and
// pole frequencies, the net, apparent and gross volumes, the inner
// dimensions and the ports sized for Fb, a rectangular one made the square
// of its area when `quadrato`. A new net volume passes the apparent volume
// VolumeApparenteReflex gives it; a re-design of the same box passes the
// stored one, so that its ports come out as they were.
bool RiprogettaCassaReflex(Modello& m, double Vb, double volApparente, double Fb, bool quadrato);

}  // namespace bw

