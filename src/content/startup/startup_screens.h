// The screens that the loading scene sets up. Each function adds a root object.
#pragma once

namespace clamber {

namespace apps {
class PrivacyCanvas;
}

/// The cover with the logo, up from the start and kept for the whole run.
void AddFadeScreen();

/// The consent panel, in front of the cover.
apps::PrivacyCanvas& AddConsentScreen();

/// Kept for the whole run, so that the factory has it too.
void AddNoAdNotice();

/// Tells the player of saves that could not be read, once `consent` is done. Kept for the whole
/// run.
void AddSaveNotice(apps::PrivacyCanvas& consent);

}  // namespace clamber
