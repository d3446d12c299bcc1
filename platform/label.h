// Text labels from a font file. Nothing is drawn: a label keeps its font, size, dimensions,
// alignment and text, and makes one letter node per character that is not a blank (space, tab,
// newline), so the game can fade, tint or reorder single letters.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/node.h"

namespace platform {

enum class HAlign { left, centre, right };
enum class VAlign { top, centre, bottom };

// One character of a label, a child of it, with its own opacity, colour, z and visibility.
class Letter : public Node {
 public:
  const char* kind() const override { return "letter"; }
  // The character, as UTF-8.
  const std::string& text() const { return text_; }
  // A letter is drawn only while both it and its label are visible.
  bool drawn() const;

 private:
  friend class Label;
  explicit Letter(std::string text);
  std::string text_;
};

class Label : public Node {
 public:
  // A font the catalogue lacks is reported as a missing "font"; the label works all the same.
  // Dimensions (0, 0) mean no fixed box; the content size is the dimensions.
  static Label* make(const std::string& text, const std::string& font, float size,
                     Size dimensions = {}, HAlign h = HAlign::left, VAlign v = VAlign::top);
  const char* kind() const override { return "label"; }

  const std::string& font() const { return font_; }
  float font_size() const { return font_size_; }
  Size dimensions() const { return dimensions_; }
  void set_dimensions(Size d);
  HAlign h_align() const { return h_align_; }
  VAlign v_align() const { return v_align_; }
  void set_alignment(HAlign h, VAlign v);

  const std::string& text() const { return text_; }
  // Replaces the letters: those of the old text leave the label.
  void set_text(const std::string& text);
  // Characters (UTF-8 code points) in the text, blanks included.
  int length() const { return static_cast<int>(letters_.size()); }
  // The letter at a character index; null for a blank or an index outside the text.
  Letter* letter(int index) const;

 protected:
  Label(const std::string& font, float size, Size dimensions, HAlign h, VAlign v);

 private:
  std::string font_;
  float font_size_ = 0;
  Size dimensions_;
  HAlign h_align_ = HAlign::left;
  VAlign v_align_ = VAlign::top;
  std::string text_;
  std::vector<Letter*> letters_;  // one per character; null for blanks
};

}  // namespace platform
