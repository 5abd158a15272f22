#pragma once
// What the sheet's two small dialogs share: each is a dialog of the main
// frame, kept in front of it, of a fixed size with only its close box, and
// opens centred on the frame (platform/Placement).

namespace bw {

class Form;
class WindowRegistry;

// Makes the window a dialog of the main frame, its size fixed by its
// layout. Called once its layout stands; without a frame it stays a window
// of its own.
void ComeDialogoDelFrame(Form& dialogo, const WindowRegistry& windows);

}  // namespace bw
