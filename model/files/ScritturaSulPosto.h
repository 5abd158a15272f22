#pragma once
// The save's way out when the folder of a file cannot take the temporary
// file a safe write needs (a folder the user may not write, holding a file
// the user may): the file is written in place, over its own bytes, after a
// copy of the old bytes has been kept where the user may write (the user's
// cache folder, or the system's temporary folder). The file keeps its
// inode, so its permissions, owner and links.
//
// The rules it keeps:
// - The copy ("<name>.~XXXXXX.bak", byte for byte the old file) and its
//   label beside it ("<copy>.path", the project's full path and a line
//   end) are on the disk, with their folder's entries, before the first
//   byte of the file is overwritten. A copy has its label only once the
//   copy is whole.
// - A write that fails puts the old bytes back and removes the copy and its
//   label; a write that ends well removes them too. Nothing else ever
//   deletes them: a program stopped in the middle of the write (killed, or
//   by the file-size limit where its signal is not ignored; the program
//   ignores it, and its write fails) leaves the copy and its label, which
//   the next start and the next Open of that file name (CopieConservate.h);
//   a copy that could not be put back is named in the save's reason.
// - Two programs saving one file in place take turns: each holds the file's
//   advisory lock (flock) from before its copy is taken until its bytes are
//   written and the file cut to them, so the file is one save or the other,
//   never one cut to the other's length. A lock still held after
//   AttesaBloccoSulPostoMs refuses the save, the file left as it is.
//
// Used by ScriviFileSicuro (FileTesto.h); nothing else writes through it.

#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "model/files/Motivo.h"

namespace bw {

// The moments of an in-place write, for a test that stops the program there.
enum class PassoSulPosto {
    CopiaConservata,   // the copy and its label on the disk, the file not yet touched
    NuoviByteScritti,  // the new bytes over the old, the file not yet cut to them
};

// How long a save waits for another program's in-place save of the same file.
inline constexpr int AttesaBloccoSulPostoMs = 10000;

// The end of a copy's name (its six characters of the system's choosing
// stand for the Xs) and of its label's.
inline constexpr std::string_view ModelloCopia = ".~XXXXXX.bak";
inline constexpr std::string_view SuffissoEtichetta = ".path";

// Writes `contenuto` over the regular file `file` (no link: the file a link
// leads to), which `vecchio` describes. False with the reason in `errore`;
// the old file is then as it was, or (said in `errore`) kept whole in the
// copy named there. `passo`, when given, is told each moment of the write.
bool ScriviSulPosto(const std::string& file, const struct stat& vecchio, const std::string& contenuto,
                    Motivo& errore, const std::function<void(PassoSulPosto)>& passo = {});

// The folders where ScriviSulPosto may keep its copy, in the order they are
// tried: $XDG_CACHE_HOME, $HOME/.cache, $TMPDIR, /tmp (those that are set
// to an absolute path, each once).
std::vector<std::string> CartelleCopieDiRiserva();

// A file's full path as a copy's label holds it: its links and "." and
// ".." resolved (the file the save writes); a file that cannot be resolved
// (gone since) keeps its path, made absolute.
std::string PercorsoCompleto(const std::string& file);

}  // namespace bw
