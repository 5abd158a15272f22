#pragma once
// The save's way out when the folder of a file cannot take the temporary
// file a safe write needs (a folder the user may not write, holding a file
// the user may): the file is written in place, over its own bytes, after a
// copy of the old bytes has been kept where the user may write (the user's
// cache folder, or the system's temporary folder). A write that fails puts
// the old bytes back; only when even that fails is the copy kept, and its
// path named (a program ended in the middle of the write leaves it too, as
// "<name>.~XXXXXX.bak"). The file keeps its inode, so its permissions, owner
// and links.
//
// Used by ScriviFileSicuro (FileTesto.h); nothing else writes through it.

#include <string>
#include <sys/stat.h>

namespace bw {

// Writes `contenuto` over the regular file `file` (no link: the file a link
// leads to), which `vecchio` describes. False with the reason in `errore`;
// the old file is then as it was, or (said in `errore`) kept whole in the
// copy named there.
bool ScriviSulPosto(const std::string& file, const struct stat& vecchio, const std::string& contenuto,
                    std::string& errore);

// The folder where ScriviSulPosto keeps its copy of the old file:
// $XDG_CACHE_HOME, else $HOME/.cache, else $TMPDIR, else /tmp (the first
// absolute one that is set).
std::string CartellaCopieDiRiserva();

}  // namespace bw
