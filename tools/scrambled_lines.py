"""Reads and writes the scrambled text lines of layout and high-score files.

Every byte b of a line is stored as 255 - b; the line ending (CR LF) is
written plain after it. A reader accepts CR LF or a bare LF.
"""

LINE_END = b"\r\n"


def scramble(data: bytes) -> bytes:
    """Flips every byte; the same call undoes it."""
    return bytes(255 - b for b in data)


def write_lines(lines: list[bytes]) -> bytes:
    """Returns the file contents holding the given plain lines."""
    out = bytearray()
    for number, line in enumerate(lines, start=1):
        stored = scramble(line)
        # A plain 0xF5 would be stored as LF and split the line when read.
        if b"\n" in stored:
            raise ValueError(f"line {number} holds byte 0xF5, which cannot be stored")
        out += stored + LINE_END
    return bytes(out)


def read_lines(data: bytes) -> list[bytes]:
    """Returns the plain lines of file contents; a last line without an ending counts."""
    pieces = data.split(b"\n")
    if pieces[-1] == b"":
        pieces.pop()
    # Only the one CR of the ending goes: a stored line may itself end in CR.
    return [scramble(p[:-1] if p.endswith(b"\r") else p) for p in pieces]
