#!/usr/bin/env python3
"""Turns the room map files (tools/content/rooms/*.map) into room records.

A map file describes one room compactly: a header, a legend of symbols and
a grid of those symbols, one character per cell. Lines starting with "#"
outside the grid are comments.

    room 11                     the room's index
    cell 16                     the cell's side in pixels (16 when left out)
    ids 111000                  the first placed id; the instances take the
                                ids from it in the order they are made
    floor 43 64 64              a floor of tiles of background 43 (64 x 64)
                                under the whole room (optional)
    view 640 360 200 120        the view's size and the borders within which
                                it follows (the port is twice the view)
    colour 1052688              the background colour (1052688 when left out)
    order 110                   the room's number in the play order, which
                                room_next and room_previous follow (a level's
                                floors whose stairs lead to the next and the
                                previous room); a room without one is not in it
    size 960 640                the room's size in pixels where it is larger
                                than its grid (the grid's size when left out)
    fill                        the room fills the view from the first frame:
                                the camera centres on the start as the room
                                begins and never stops at the room's edge,
                                so the view centred on the start must lie
                                inside the room (no backdrop beside it)
    place 38 320 180            an instance of object 38 at a pixel position;
                                "place 38 0 0 id 150400" gives it a fixed id
    room_object 45              an instance that stands for the whole room
                                (the floor decals) at (0, 0), on no cell;
                                "room_object 45 id 150401": with a fixed id
    legend
    #  wall 9 tile 54           a wall: object 9 at the cell's corner, a
                                tile of background 54 of the cell's size
    P  start 1805               the player's start (exactly one)
    E  exit 2174                the level's exit, reachable from the start
    g  enemy 186                an enemy, reachable from the start
    p  weapon 179               a weapon on the floor, reachable too
    d  door 1202 corner         a door: passable for the path check
    w  pane 682 corner          a window pane: passable (it breaks); the
                                upright pane is two cells tall, the lying
                                one (683) two cells wide
    b  prop 2 size 2x1          a prop: blocks the path check
    a  actor 1317 id 172000     any other instance; "id N" gives a symbol
                                found once a fixed placed id (a creation-code
                                key of the room)
    t  tile 54 0 0 16 16        only a tile (background, left, top, width,
                                height) at the cell's corner
    grid
    ####...
    end

Instances of "start", "exit", "enemy", "weapon", "actor" and "prop" stand at
their cell's centre unless "corner" is given; walls, doors and panes at its
corner unless "centre" is given. "size WxH" gives an instance a footprint of
W by H cells from its cell to the right and down; "offset DX DY" moves
the instance by pixels from where it stands (a door's hinge); "depth N" the depth of a
tile (1000 for walls, 1001 for tiles, 1002 for the floor). The room is as
wide as the longest grid row and as high as the rows, in cells (or the
header's size where larger); "." and " "
are open floor.

The tool rejects, naming the file and line: an unknown symbol in the grid;
an instance inside a wall (a footprint or a placed point on a wall cell);
an enemy or weapon no path from the start reaches; an exit no path from the
start reaches; a map without a start or with two; a size smaller than the
grid; a fixed id given twice; a "fill" room whose view, centred on the
start, leaves the room; and a header or legend line it cannot read. Paths go from cell to cell in the four directions
through every cell but walls and props.

A solid pane or prop stops the player wherever it is drawn:
open_cells_covered() names, given the solid objects' drawn sizes, every
cell such a piece reaches over that the grid does not fill with a wall,
pane or prop (a 32-pixel pane on the upper cell of a gap of two fills both,
and the map's opening below the glass is no opening). Doors swing out of
their cells and the other pieces stand at a point: they are not asked.

The records are made deterministically: the same file gives the same room.
"""
import os
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))

from tools.content import resource_tables  # noqa: E402

ROOMS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "rooms")

ROLES = ("wall", "start", "exit", "enemy", "weapon", "door", "pane", "prop", "actor", "tile")
# Roles whose instance stands at the cell's corner unless told otherwise.
CORNER_ROLES = ("wall", "door", "pane")
# Roles whose cells no path crosses.
BLOCKING_ROLES = ("wall", "prop")
# Roles a path from the start must reach.
REACHED_ROLES = ("enemy", "weapon", "exit")
# Roles whose piece fills its cell (and a solid one every cell it is drawn
# over).
FILLING_ROLES = ("wall", "pane", "prop")
OPEN = ".  "
WALL_DEPTH = 1000
TILE_DEPTH = 1001
FLOOR_DEPTH = 1002
DEFAULT_COLOUR = 1052688
FIRST_PLACED_ID = 100000
LAST_PLACED_ID = 219999


class MapError(resource_tables.TableError):
    """A map file breaks a rule; the message names the file and line."""


def _int(text, where, what):
    try:
        return int(text, 0)
    except ValueError:
        raise MapError("%s: %s must be a number, not %r" % (where, what, text))


class _Symbol:
    def __init__(self, char, role, line):
        self.char = char
        self.role = role
        self.line = line
        self.object = None
        self.tile = None  # (background, left, top, width, height)
        self.corner = role in CORNER_ROLES
        self.size = (1, 1)
        self.id = None
        self.depth = None
        self.offset = (0, 0)


def _legend_line(words, where):
    if len(words[0]) != 1:
        raise MapError("%s: a legend symbol is one character, not %r" % (where, words[0]))
    if len(words) < 3 and not (len(words) >= 2 and words[1] == "tile"):
        raise MapError("%s: a legend line is a symbol, a role and an object" % where)
    char, role = words[0], words[1]
    if char in OPEN:
        raise MapError("%s: %r is open floor and cannot be a symbol" % (where, char))
    if role not in ROLES:
        raise MapError("%s: unknown role %r (one of %s)" % (where, role, ", ".join(ROLES)))
    symbol = _Symbol(char, role, where)
    rest = words[2:]
    if role == "tile":
        if len(rest) < 5:
            raise MapError("%s: a tile is a background, left, top, width and height" % where)
        symbol.tile = tuple(_int(w, where, "a tile field") for w in rest[:5])
        rest = rest[5:]
    else:
        symbol.object = _int(rest[0], where, "the object")
        rest = rest[1:]
    at = 0
    while at < len(rest):
        word = rest[at]
        if word == "corner":
            symbol.corner = True
        elif word == "centre":
            symbol.corner = False
        elif word == "tile" and role == "wall":
            if at + 1 >= len(rest):
                raise MapError("%s: 'tile' needs a background" % where)
            symbol.tile = (_int(rest[at + 1], where, "the tile's background"), 0, 0, None, None)
            at += 1
        elif word == "offset":
            if at + 2 >= len(rest):
                raise MapError("%s: 'offset' needs two numbers" % where)
            symbol.offset = (_int(rest[at + 1], where, "the offset"), _int(rest[at + 2], where, "the offset"))
            at += 2
        elif word in ("size", "id", "depth"):
            if at + 1 >= len(rest):
                raise MapError("%s: %r needs a value" % (where, word))
            value = rest[at + 1]
            if word == "size":
                parts = value.split("x")
                if len(parts) != 2:
                    raise MapError("%s: a size is WxH in cells, not %r" % (where, value))
                symbol.size = (_int(parts[0], where, "the width"), _int(parts[1], where, "the height"))
                if min(symbol.size) < 1:
                    raise MapError("%s: a size is at least 1x1" % where)
            elif word == "id":
                symbol.id = _int(value, where, "the id")
            else:
                symbol.depth = _int(value, where, "the depth")
            at += 1
        else:
            raise MapError("%s: unknown legend word %r" % (where, word))
        at += 1
    if role == "wall" and symbol.tile is None:
        raise MapError("%s: a wall needs 'tile BACKGROUND'" % where)
    return symbol


def parse(text, name):
    """The map's header values, legend and grid rows (with their lines)."""
    header = {"cell": 16, "colour": DEFAULT_COLOUR, "places": [], "room_objects": []}
    legend = {}
    grid = []
    section = "header"
    for number, raw in enumerate(text.splitlines(), 1):
        where = "%s:%d" % (name, number)
        line = raw.rstrip("\r\n")
        if section == "grid":
            if line.strip() == "end":
                section = "done"
            else:
                grid.append((line.rstrip(), where))
            continue
        words = line.split()
        if section == "header" and words == ["fill"]:
            header["fill_line"] = where
            continue
        if not words or words[0].startswith("#") and not (section == "legend" and words[0] == "#" and
                                                           len(words) > 1 and words[1] in ROLES):
            continue
        if section == "done":
            raise MapError("%s: nothing may follow the grid's 'end'" % where)
        if words == ["legend"]:
            section = "legend"
        elif words == ["grid"]:
            section = "grid"
            header["grid_line"] = where
        elif section == "legend":
            symbol = _legend_line(words, where)
            if symbol.char in legend:
                raise MapError("%s: symbol %r is already given at %s" % (where, symbol.char,
                                                                          legend[symbol.char].line))
            legend[symbol.char] = symbol
        else:
            key, values = words[0], words[1:]
            counts = {"room": 1, "cell": 1, "ids": 1, "floor": 3, "view": 4, "colour": 1, "order": 1, "place": 3,
                      "room_object": 1, "size": 2}
            ident = None
            if key in ("place", "room_object") and len(values) == counts[key] + 2 and values[-2] == "id":
                ident = _int(values[-1], where, "the id")
                values = values[:-2]
            if key not in counts:
                raise MapError("%s: unknown header line %r" % (where, key))
            if len(values) != counts[key]:
                raise MapError("%s: %r takes %d values" % (where, key, counts[key]))
            numbers = [_int(v, where, key) for v in values]
            if key == "place":
                header["places"].append((numbers, where, ident))
            elif key == "room_object":
                header["room_objects"].append((numbers[0], ident, where))
            else:
                header[key] = numbers[0] if len(numbers) == 1 else numbers
                header[key + "_line"] = where
    if section == "header" or section == "legend":
        raise MapError("%s: the map has no grid" % name)
    if section == "grid":
        raise MapError("%s: the grid has no 'end'" % name)
    for key in ("room", "ids"):
        if key not in header:
            raise MapError("%s: the header gives no %r" % (name, key))
    if header["cell"] < 1:
        raise MapError("%s: the cell must be at least 1 pixel" % name)
    return header, legend, grid


def _cells(legend, grid):
    """The symbol of every cell, rejecting unknown symbols."""
    cells = {}
    for row, (line, where) in enumerate(grid):
        for column, char in enumerate(line):
            if char in OPEN:
                continue
            if char not in legend:
                raise MapError("%s: unknown symbol %r in column %d" % (where, char, column + 1))
            cells[(column, row)] = legend[char]
    return cells


def _footprint(symbol, column, row):
    width, height = symbol.size
    return [(column + dx, row + dy) for dy in range(height) for dx in range(width)]


def _reached(start, blocked, columns, rows):
    seen = {start}
    todo = [start]
    while todo:
        column, row = todo.pop()
        for step in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            cell = (column + step[0], row + step[1])
            if cell in seen or cell in blocked or not (0 <= cell[0] < columns and 0 <= cell[1] < rows):
                continue
            seen.add(cell)
            todo.append(cell)
    return seen


def build(text, name):
    """The room record of a map file's text (name: the file, for messages)."""
    header, legend, grid = parse(text, name)
    cell = header["cell"]
    cells = _cells(legend, grid)
    columns = max((len(line) for line, _ in grid), default=0)
    rows = len(grid)
    if columns == 0 or rows == 0:
        raise MapError("%s: the grid is empty" % header["grid_line"])
    walls = {c for c, s in cells.items() if s.role == "wall"}
    blocked = set(walls)
    for (column, row), symbol in cells.items():
        if symbol.role == "prop":
            blocked.update(_footprint(symbol, column, row))
    # Every instance on open cells: its footprint may not reach into a wall.
    for (column, row), symbol in sorted(cells.items(), key=lambda item: (item[0][1], item[0][0])):
        if symbol.role in ("wall", "tile"):
            continue
        for cell_at in _footprint(symbol, column, row):
            if cell_at in walls or not (0 <= cell_at[0] < columns and 0 <= cell_at[1] < rows):
                raise MapError("%s: %s %r (object %d) in column %d stands inside a wall" % (
                    grid[row][1], symbol.role, symbol.char, symbol.object, column + 1))
    width, height = header.get("size", [columns * cell, rows * cell])
    if width < columns * cell or height < rows * cell:
        raise MapError("%s: the size %d x %d is smaller than the grid's %d x %d" % (
            header["size_line"], width, height, columns * cell, rows * cell))
    for (obj, x, y), where, _ in header["places"]:
        if (x // cell, y // cell) in walls or not (0 <= x < width and 0 <= y < height):
            raise MapError("%s: object %d placed at (%d, %d) stands inside a wall" % (where, obj, x, y))
    starts = [c for c, s in cells.items() if s.role == "start"]
    if not starts:
        raise MapError("%s: the grid has no start" % header["grid_line"])
    if len(starts) > 1:
        second = sorted(starts, key=lambda c: (c[1], c[0]))[1]
        raise MapError("%s: a second start in column %d" % (grid[second[1]][1], second[0] + 1))
    reached = _reached(starts[0], blocked, columns, rows)
    for (column, row), symbol in sorted(cells.items(), key=lambda item: (item[0][1], item[0][0])):
        if symbol.role not in REACHED_ROLES:
            continue
        if not any(c in reached for c in _footprint(symbol, column, row)):
            what = "the exit" if symbol.role == "exit" else "%s %r (object %d)" % (
                symbol.role, symbol.char, symbol.object)
            raise MapError("%s: %s in column %d is unreachable from the start" % (
                grid[row][1], what, column + 1))
    record = _record(header, cells, width, height, name)
    if "fill_line" in header:
        _check_fill(record, starts[0], cells[starts[0]], cell, grid[starts[0][1]][1])
    return record


def open_cells_covered(text, name, drawn_box):
    """The cells a solid wall, pane or prop of the map is drawn over that
    its grid leaves open (no wall, pane or prop there), as messages naming
    the line of the piece's row. drawn_box(object) gives a solid object's
    drawn rectangle (left, top, right, bottom) in pixels about its position,
    or None for an object that stops nothing."""
    header, legend, grid = parse(text, name)
    cell = header["cell"]
    cells = _cells(legend, grid)
    columns = max((len(line) for line, _ in grid), default=0)
    pieces = sorted(((at, s) for at, s in cells.items() if s.role in FILLING_ROLES and s.object is not None),
                    key=lambda item: (item[0][1], item[0][0]))
    filled = {c for (column, row), s in pieces for c in _footprint(s, column, row)}
    found = []
    for (column, row), symbol in pieces:
        box = drawn_box(symbol.object)
        if box is None:
            continue
        x, y = column * cell + symbol.offset[0], row * cell + symbol.offset[1]
        if not symbol.corner:
            x, y = x + cell * symbol.size[0] // 2, y + cell * symbol.size[1] // 2
        left, top, right, bottom = x + box[0], y + box[1], x + box[2], y + box[3]
        for r in range(max(0, int(top // cell)), min(len(grid), int(-(-bottom // cell)))):
            for c in range(max(0, int(left // cell)), min(columns, int(-(-right // cell)))):
                if (c, r) not in filled:
                    found.append("%s: %s %r (object %d) in column %d is drawn over the open cell in column %d, "
                                 "row %d" % (grid[row][1], symbol.role, symbol.char, symbol.object, column + 1, c + 1,
                                             r + 1))
    return found


def view_at_start(record, x, y):
    """The rectangle (left, top, right, bottom) of the room's view centred
    on (x, y), as the player's room start leaves it."""
    view = record["views"][0]
    left, top = x - view["w_view"] / 2, y - view["h_view"] / 2
    return left, top, left + view["w_view"], top + view["h_view"]


def _check_fill(record, start, symbol, cell, where):
    column, row = start
    x, y = column * cell + symbol.offset[0], row * cell + symbol.offset[1]
    if not symbol.corner:
        x, y = x + cell * symbol.size[0] // 2, y + cell * symbol.size[1] // 2
    left, top, right, bottom = view_at_start(record, x, y)
    if left < 0 or top < 0 or right > record["width"] or bottom > record["height"]:
        raise MapError("%s: the view centred on the start at (%d, %d) reaches from (%g, %g) to (%g, %g), beyond "
                       "the room's %d x %d: the room does not fill the screen" % (
                           where, x, y, left, top, right, bottom, record["width"], record["height"]))


def _record(header, cells, width, height, name):
    cell = header["cell"]
    tiles = []
    if "floor" in header:
        background, tile_w, tile_h = header["floor"]
        for y in range(0, height, tile_h):
            for x in range(0, width, tile_w):
                tiles.append({"x": x, "y": y, "background": background, "left": 0, "top": 0,
                              "width": min(tile_w, width - x), "height": min(tile_h, height - y),
                              "depth": FLOOR_DEPTH})
    instances = []
    next_id = header["ids"]
    fixed = {s.id for s in cells.values() if s.id is not None}
    seen_fixed = {}
    for _, ident, where in header["room_objects"] + [(o, i, w) for o, w, i in header["places"]]:
        if ident is None:
            continue
        if ident in fixed:
            raise MapError("%s: the fixed id %d is given twice" % (where, ident))
        fixed.add(ident)
    order = sorted(cells.items(), key=lambda item: (item[0][1], item[0][0]))
    for (column, row), symbol in order:
        x, y = column * cell, row * cell
        if symbol.tile is not None:
            background, left, top, tile_w, tile_h = symbol.tile
            depth = symbol.depth if symbol.depth is not None else (
                WALL_DEPTH if symbol.role == "wall" else TILE_DEPTH)
            tiles.append({"x": x, "y": y, "background": background, "left": left, "top": top,
                          "width": cell if tile_w is None else tile_w, "height": cell if tile_h is None else tile_h,
                          "depth": depth})
        if symbol.object is None:
            continue
        if symbol.id is not None:
            if symbol.id in seen_fixed:
                raise MapError("%s: symbol %r with id %d is in the grid twice" % (symbol.line, symbol.char, symbol.id))
            seen_fixed[symbol.id] = True
            ident = symbol.id
        else:
            while next_id in fixed:
                next_id += 1
            ident = next_id
            next_id += 1
        if not symbol.corner:
            x += cell * symbol.size[0] // 2
            y += cell * symbol.size[1] // 2
        instances.append({"id": ident, "object": symbol.object, "x": x + symbol.offset[0],
                          "y": y + symbol.offset[1]})
    def free_id():
        nonlocal next_id
        while next_id in fixed:
            next_id += 1
        next_id += 1
        return next_id - 1
    for obj, ident, _ in header["room_objects"]:
        instances.append({"id": free_id() if ident is None else ident, "object": obj, "x": 0, "y": 0})
    for (obj, x, y), _, ident in header["places"]:
        instances.append({"id": free_id() if ident is None else ident, "object": obj, "x": x, "y": y})
    for instance in instances:
        if not FIRST_PLACED_ID <= instance["id"] <= LAST_PLACED_ID:
            raise MapError("%s: placed id %d is outside %d to %d" % (name, instance["id"], FIRST_PLACED_ID,
                                                                      LAST_PLACED_ID))
    view_w, view_h, border_h, border_v = header.get("view", [640, 360, 200, 120])
    record = {
        "index": header["room"], "width": width, "height": height, "speed": 60, "persistent": 0,
        "views_enabled": 1, "background_colour": header["colour"], "show_background_colour": 1,
        "views": [{"visible": 1, "x_view": 0, "y_view": 0, "w_view": view_w, "h_view": view_h, "x_port": 0,
                   "y_port": 0, "w_port": 2 * view_w, "h_port": 2 * view_h, "h_border": border_h,
                   "v_border": border_v, "h_speed": -1, "v_speed": -1}],
        "tiles": tiles, "instances": instances,
    }
    if "order" in header:
        record["order"] = header["order"]
    return record


def load_folder(folder=ROOMS_DIR):
    """The room records of every map file of a folder, by file name."""
    records = []
    if not os.path.isdir(folder):
        return records
    for entry in sorted(os.listdir(folder)):
        if not entry.endswith(".map"):
            continue
        path = os.path.join(folder, entry)
        with open(path, encoding="utf-8") as f:
            records.append(build(f.read(), os.path.relpath(path)))
    return records


def with_maps(description, folder=ROOMS_DIR):
    """The description with the rooms of the map files as its "map_rooms"
    (content_set.py gives them to the catalogued rooms); a room given by a
    map and a record of the description, or by two maps, is refused."""
    records = load_folder(folder)
    if not records:
        return description
    given = {r.get("index") for r in description.get("catalogue_rooms", [])}
    out = dict(description)
    out["map_rooms"] = list(description.get("map_rooms", []))
    given.update(r["index"] for r in out["map_rooms"])
    for record in records:
        if record["index"] in given:
            raise MapError("room %d has a map file and another record in the description" % record["index"])
        given.add(record["index"])
        out["map_rooms"].append(record)
    return out


def main(argv):
    for path in argv or [os.path.join(ROOMS_DIR, n) for n in sorted(os.listdir(ROOMS_DIR)) if n.endswith(".map")]:
        try:
            with open(path, encoding="utf-8") as f:
                record = build(f.read(), path)
        except MapError as error:
            print(error, file=sys.stderr)
            return 1
        print("%s: room %d, %d x %d, %d instances, %d tiles" % (
            path, record["index"], record["width"], record["height"], len(record["instances"]),
            len(record["tiles"])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
