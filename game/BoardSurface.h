#pragma once
// The board surface: paints any part of itself, when a frame composes that part, from the
// game it was last told to show. It keeps no pixels: the background is stretched from its
// picture, then the tiles and the marks touching the part are drawn.
#include <optional>
#include <vector>

#include "game/Helps.h"
#include "platform/Control.h"
#include "rules/BoardGrid.h"
#include "rules/FreePair.h"
#include "rules/GameState.h"
#include "rules/Settings.h"

// The window's pictures of the game, one copy for the program.
struct GameUnit {
  platform::Bitmap BackPicture;
  platform::Bitmap TileSheet;
};

// What the surface shows: the theme's background, and over it, unless the game is paused,
// the board with the selection marker, the hint and the keyboard cursor.
struct BoardView {
  Theme Look = Theme::Standard;
  BoardGrid Board;
  std::optional<TilePlace> Marker;
  std::optional<TilePair> Hint;
  std::optional<TilePlace> Cursor;
};

BoardView BoardViewOf(const GameState& state, const HelpState& helps, Theme look);

class BoardSurface : public platform::Control {
 public:
  // The pictures are the window's; marker is the selection marker's picture.
  BoardSurface(platform::Control* parent, platform::Rect bounds, const GameUnit& unit,
               const platform::Bitmap& marker);

  // Marks for composing again only the parts where the view differs from the one shown.
  void Show(const BoardView& view);
  const BoardView& Shown() const { return shown_; }

  // Controls over the surface that cover the whole of their box: a part of a frame within
  // one of them, as the drop bar's step, needs nothing of the surface.
  std::vector<const platform::Control*> Covers;

 protected:
  void Paint(platform::Bitmap& frame, platform::Point origin) const override;

 private:
  std::vector<platform::Rect> changedParts(const BoardView& now) const;
  void invalidatePart(platform::Rect area);
  bool covered(const platform::Bitmap& frame) const;
  void paintTiles(platform::Bitmap& frame, platform::Point origin) const;
  void paintMarks(platform::Bitmap& frame, platform::Point origin) const;

  const GameUnit& unit_;
  const platform::Bitmap& marker_;
  BoardView shown_;
};
