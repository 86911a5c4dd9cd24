#include "game/BoardSurface.h"

#include <algorithm>

#include "game/BoardMarks.h"
#include "platform/Form.h"
#include "rules/BoardPixels.h"

namespace {
constexpr int kTileSize = 40;

platform::Point at(platform::Point origin, platform::Point onSurface) {
  return {origin.x + onSurface.x, origin.y + onSurface.y};
}

// Every layer of a stack, as the tiles are drawn.
platform::Rect stackBox(int c, int r) {
  const platform::Point high = TileCorner({c, r, kLayers}), low = TileCorner({c, r, 1});
  return platform::Rect::FromCorners(low.x, high.y, high.x + kTileSize, low.y + kTileSize);
}

// The layer the cursor's mark goes round: the stack's top, or the floor of an empty cell.
TilePlace cursorPlace(const BoardGrid& board, Cell at) {
  return {at.c, at.r, std::max(1, board.TopLayer(at.c, at.r))};
}

template <class Mark, class BoxOf>
void addIfMoved(std::vector<platform::Rect>& parts, const std::optional<Mark>& was,
                const std::optional<Mark>& now, BoxOf boxes) {
  if (was == now) return;
  if (was) boxes(*was, parts);
  if (now) boxes(*now, parts);
}
}  // namespace

BoardView BoardViewOf(const GameState& state, const HelpState& helps, Theme look) {
  BoardView view;
  view.Look = look;
  // A paused game hides its board, and the marks with it.
  if (state.Paused) return view;
  view.Board = state.Board;
  if (state.PieceSelected) view.Marker = SelectedTile(state);
  view.Hint = helps.Hint;
  if (helps.CursorShown) view.Cursor = cursorPlace(state.Board, helps.Cursor);
  return view;
}

BoardSurface::BoardSurface(platform::Control* parent, platform::Rect bounds, const GameUnit& unit,
                           const platform::Bitmap& marker)
    : Control(parent, bounds), unit_(unit), marker_(marker) {}

void BoardSurface::Show(const BoardView& view) {
  const std::vector<platform::Rect> parts = changedParts(view);
  shown_ = view;
  for (const platform::Rect& part : parts) invalidatePart(part);
}

// The stacks that changed, and the marks that moved, came or went, each where it was and
// where it is; the whole surface for a new background.
std::vector<platform::Rect> BoardSurface::changedParts(const BoardView& now) const {
  if (now.Look != shown_.Look) return {{0, 0, Width(), Height()}};
  std::vector<platform::Rect> parts;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      for (int l = 1; l <= kLayers; ++l)
        if (shown_.Board(c, r, l) != now.Board(c, r, l)) {
          parts.push_back(stackBox(c, r));
          break;
        }
  addIfMoved(parts, shown_.Marker, now.Marker, [this](TilePlace tile, auto& into) {
    const platform::Point corner = MarkerCorner(tile);
    into.push_back({corner.x, corner.y, marker_.width(), marker_.height()});
  });
  addIfMoved(parts, shown_.Hint, now.Hint, [](const TilePair& pair, auto& into) {
    for (const TilePlace& tile : {pair.first, pair.second})
      into.push_back(HintMarkBox(TileCorner(tile)));
  });
  addIfMoved(parts, shown_.Cursor, now.Cursor,
             [](TilePlace tile, auto& into) { into.push_back(CursorMarkBox(TileCorner(tile))); });
  return parts;
}

void BoardSurface::invalidatePart(platform::Rect area) {
  const platform::Point origin = WindowOrigin();
  OwnerForm()->MarkDirty({origin.x + area.x, origin.y + area.y, area.w, area.h});
}

// Only the part of the frame being composed is drawn: the stretch and each tile keep to its
// clip, so a changed stack costs its own pixels, not the board's.
void BoardSurface::Paint(platform::Bitmap& frame, platform::Point origin) const {
  if (covered(frame)) return;
  frame.StretchDraw({origin.x, origin.y, Width(), Height()}, unit_.BackPicture);
  paintTiles(frame, origin);
  paintMarks(frame, origin);
}

bool BoardSurface::covered(const platform::Bitmap& frame) const {
  const platform::Rect part = frame.ClipPixels();
  return std::ranges::any_of(Covers, [&](const platform::Control* cover) {
    const platform::Point at = cover->WindowOrigin();
    const platform::Rect box = frame.scale().Pixels({at.x, at.y, cover->Width(), cover->Height()});
    return cover->Visible() && Intersection(part, box) == part;
  });
}

// Rows top down, columns right to left, layers bottom up: later tiles cover earlier ones.
void BoardSurface::paintTiles(platform::Bitmap& frame, platform::Point origin) const {
  for (int r = 1; r <= kRows; ++r) {
    for (int c = kColumns; c >= 1; --c) {
      const platform::Rect stack = stackBox(c, r);
      if (!frame.Touches({origin.x + stack.x, origin.y + stack.y, stack.w, stack.h})) continue;
      for (int l = 1; l <= kLayers; ++l) {
        const int kind = shown_.Board(c, r, l);
        if (kind <= 0) continue;
        const platform::Point cell = SheetCell(kind);
        const platform::Point corner = at(origin, TileCorner({c, r, l}));
        frame.DrawTransparentPart(corner.x, corner.y, unit_.TileSheet,
                                  {cell.x, cell.y, kTileSize, kTileSize});
      }
    }
  }
}

void BoardSurface::paintMarks(platform::Bitmap& frame, platform::Point origin) const {
  if (shown_.Marker) {
    const platform::Point corner = at(origin, MarkerCorner(*shown_.Marker));
    frame.DrawTransparent(corner.x, corner.y, marker_);
  }
  if (shown_.Hint) {
    for (const TilePlace& tile : {shown_.Hint->first, shown_.Hint->second})
      PaintHintMark(frame, at(origin, TileCorner(tile)));
  }
  if (shown_.Cursor) PaintCursorMark(frame, at(origin, TileCorner(*shown_.Cursor)));
}
