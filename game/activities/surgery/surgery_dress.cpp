// The outfit picker (step 37) and the birth certificate (step 39).
#include "game/activities/surgery/surgery_view.h"
#include "game/app/globals.h"
#include "game/frame/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace surgery;

void Surgery_View::Make_Picker() {
  Outfit_Setup s;
  s.ready = 37;
  s.busy = 38;
  s.rearm = 37;
  s.rearm_after = 1;
  s.done = 39;
  s.done_after = 2.1f;
  s.shown_x = kIconShownX;
  s.parked_x = kIconParkedX;
  s.first_row_y = kIconFirstY;
  s.row_step = kIconStep;
  s.side_panel = Dress_Panel;
  s.done_button = Cert_Next;
  s.tabs[0] = {Top_Tab, Top_Icons, Worn_Tops, {"laughs2.mp3", nullptr, "laughs2.mp3", nullptr, "laughs2.mp3"},
               "Hair_ETC_Method", {385.199188f, 336.225464f}};
  s.tabs[1] = {Bottom_Tab, Bottom_Icons, Worn_Bottoms,
               {"laughs-08.mp3", nullptr, "laughs-50.mp3", nullptr, "laughs2.mp3"}, "Lower_ETC_Method",
               {388.799164f, 267.718475f}};
  Picker.emplace(this, s);
  // The certificate comes in as the picker leaves, with the frame's next button.
  Picker->continuation = [this] {
    auto in = [](float dx) { return act::sequence(act::delay(1), act::move_by(1, DP({dx, 0}))); };
    for (Sprite* part : {Cert_Bg, Cert_Parts[0], Cert_Parts[1]}) part->run(in(-768));
    for (Sprite* card : Card_Colors) card->run(in(-768));
    for (Sprite* card : Card_Patterns) card->run(in(-768));
    for (Sprite* button : Cert_Buttons) button->run(in(500));
    Bring_Next_Button();
  };
}

// A tap on the colour, pattern or sticker button of the certificate, after its click.
void Surgery_View::Card_Tap(int button) {
  if (button == 2) {
    ++Sticker_Count;
    Schedule(&Surgery_View::Sticker_Change, 0.01f);
    return;
  }
  ++(button == 0 ? Color_Count : Pattern_Count);
  Sparkle_Burst({384, 512}, button == 0 ? 0.9f : 0.7f, 0.01f, "View_End.plist");
  Schedule(button == 0 ? &Surgery_View::Color_Change : &Surgery_View::Pattern_Change, 0.01f);
}

namespace {
// Shows card n of five, counted with wrap-around so that every tap changes the card even when
// two taps came before one change; the count starts again after the fifth.
void Cycle(int& count, std::array<Sprite*, 5>& cards) {
  if (count < 1) return;
  const int n = (count - 1) % 5 + 1;
  for (int k = 1; k <= 5; ++k) cards[k - 1]->set_visible(k == n);
  count = n == 5 ? 0 : n;
}
}  // namespace

void Surgery_View::Color_Change(float) { Cycle(Color_Count, Card_Colors); }
void Surgery_View::Pattern_Change(float) { Cycle(Pattern_Count, Card_Patterns); }

void Surgery_View::Sticker_Change(float) {
  if (Sticker_Count < 1 || Sticker_Count > 6) return;
  const Sticker_Row& s = kStickers[Sticker_Count - 1];
  Sparkle_Burst(s.burst, 0.25f, 0.01f);
  Card_Stickers[Sticker_Count - 1]->set_visible(true);
}
