/*
 * Splits a label's text into letter nodes and rebuilds them whenever the text is set. The child
 * list owns the letters, while letters_ keeps plain pointers to them in text order, with null for
 * blanks, so the two must change together.
 */
#include "platform/label.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {

namespace {

// The length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequence_length(unsigned char lead) {
  // Only the lead byte is looked at: 0xc3 gives 2, while a continuation byte such as 0x80, or a
  // value from 0xf8 up, gives 1.
  if (lead >= 0xf0 && lead < 0xf8) return 4;
  if (lead >= 0xe0) return lead < 0xf0 ? 3 : 1;
  if (lead >= 0xc0) return 2;
  return 1;
}

bool blank(const std::string& ch) { return ch == " " || ch == "\t" || ch == "\n"; }

}  // namespace

Letter::Letter(std::string text) : text_(std::move(text)) { set_anchor({0.5f, 0.5f}); }

bool Letter::drawn() const { return visible() && parent() && parent()->visible(); }

Label::Label(const std::string& font, float size, Size dimensions, HAlign h, VAlign v)
    : font_(font), font_size_(size), dimensions_(dimensions), h_align_(h), v_align_(v) {
  set_anchor({0.5f, 0.5f});
  set_content_size(dimensions);
  if (!Engine::get().catalogue().font(font)) Engine::get().report_missing("font", font);
}

Label* Label::make(const std::string& text, const std::string& font, float size, Size dimensions, HAlign h,
                   VAlign v) {
  auto* label = new Label(font, size, dimensions, h, v);
  label->set_text(text);
  label->autorelease();
  return label;
}

void Label::set_dimensions(Size d) {
  dimensions_ = d;
  set_content_size(d);
}

void Label::set_alignment(HAlign h, VAlign v) {
  h_align_ = h;
  v_align_ = v;
}

void Label::set_text(const std::string& text) {
  for (Letter* l : letters_)
    if (l) remove_child(l);
  letters_.clear();
  text_ = text;
  for (std::size_t i = 0; i < text.size();) {
    // A sequence cut off by the end of the text is clamped to the bytes left. The bytes c3 a9 20
    // 62 are taken in steps of 2, 1 and 1, giving a letter, a null and a letter, so letter(2) is
    // "b".
    const std::size_t n = std::min(sequence_length(static_cast<unsigned char>(text[i])), text.size() - i);
    std::string ch = text.substr(i, n);
    i += n;
    if (blank(ch)) {
      letters_.push_back(nullptr);
      continue;
    }
    auto* letter = new Letter(std::move(ch));
    add_child(letter);
    letter->release();  // the label's child list holds it
    letters_.push_back(letter);
  }
}

Letter* Label::letter(int index) const {
  if (index < 0 || index >= length()) return nullptr;
  return letters_[static_cast<std::size_t>(index)];
}

}  // namespace platform
