"""The steps of a player at a desktop: a virtual X display of our own, a program's window on it, screenshots of
that window, taps and drags of the mouse, and closing the window as a window manager would."""

import contextlib
import ctypes
import ctypes.util
import functools
import os
import re
import shutil
import struct
import subprocess
import time
import zlib


class Missing(Exception):
    """A tool that the steps need is not installed."""


def require(*tools):
    for tool in tools:
        if not shutil.which(tool):
            raise Missing(tool)


class VirtualDisplay:
    """An Xvfb server on a display number that it picks itself, so that runs side by side never meet. It never resets:
    a server that resets whenever its last client leaves turns away a client that connects meanwhile, which is just
    when a program is launched again right after it closed."""

    def __init__(self, width=1280, height=1400):
        require("Xvfb")
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        deadline = time.monotonic() + 20
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.close()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name)

    def close(self):
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


class Picture:
    """A screenshot of a window, as 8-bit RGB."""

    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels

    def save(self, path):
        """Writes the picture as a PNG file."""
        rows = b"".join(b"\0" + self.pixels[y * self.width * 3 : (y + 1) * self.width * 3] for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
                       + chunk(b"IEND", b""))

    def at(self, x, y, radius=2):
        """The mean colour of a small square around a point."""
        total = [0, 0, 0]
        count = 0
        for yy in range(max(0, y - radius), min(self.height, y + radius + 1)):
            for xx in range(max(0, x - radius), min(self.width, x + radius + 1)):
                i = (yy * self.width + xx) * 3
                total[0] += self.pixels[i]
                total[1] += self.pixels[i + 1]
                total[2] += self.pixels[i + 2]
                count += 1
        return tuple(t // max(count, 1) for t in total)

    def region(self, x, y, width, height):
        rows = []
        for yy in range(y, y + height):
            start = (yy * self.width + x) * 3
            rows.append(self.pixels[start : start + width * 3])
        return b"".join(rows)


def near(colour, reference, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, reference))


# A stack frame in the game's own code, by its symbol or its source file.
OUR_FRAME = re.compile(r" in ((engine|shell|screens|board|levels|platform)::|Game::|main )"
                       r"|/src/((engine|shell|screens|board|levels|platform)/|main\.cpp|game\.cpp)")


def exit_verdict(code, log_text):
    """None when a program's end was clean, else why not. A sanitizer build reports leaks at exit; those whose
    every stack lies in the system's libraries (the D-Bus client, unloaded drivers) are not ours to mend."""
    if code == 0:
        return None
    if "ERROR: AddressSanitizer" in log_text or "runtime error:" in log_text:
        return f"a sanitizer stopped the program (exit {code})"
    if "ERROR: LeakSanitizer" not in log_text:
        return f"the program ended with {code}"
    report = log_text.split("ERROR: LeakSanitizer", 1)[1]
    ours = [block for block in report.split("\n\n") if "leak of" in block and OUR_FRAME.search(block)]
    if ours:
        return "the game leaked:\n" + "\n\n".join(ours)
    return None


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _Image(ctypes.Structure):  # the leading fields of an XImage, all that is read
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = _ERROR_HANDLER(lambda display, error: 0)  # a window that went away is a failed screenshot


@functools.cache
def xlib():
    """Xlib, loaded once, with the signatures of the calls made through it."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_WindowAttributes)]
    x11.XGetImage.restype = ctypes.POINTER(_Image)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSetErrorHandler(_ignore_errors)
    return x11


@contextlib.contextmanager
def connection(display):
    """A client's connection to the display, closed again on leaving."""
    opened = xlib().XOpenDisplay(display.encode())
    if not opened:
        raise RuntimeError(f"cannot open display {display}")
    try:
        yield opened
    finally:
        xlib().XCloseDisplay(opened)


def ask_to_close(display, window):
    """Sends WM_DELETE_WINDOW, which is what a window manager's close button does."""
    x11 = xlib()
    with connection(display) as server:
        event = _Event()
        event.client.type = 33  # ClientMessage
        event.client.window = window
        event.client.message_type = x11.XInternAtom(server, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = x11.XInternAtom(server, b"WM_DELETE_WINDOW", 0)
        event.client.data[1] = 0  # CurrentTime
        x11.XSendEvent(server, window, 0, 0, ctypes.byref(event))
        x11.XFlush(server)


def grab_window(display, window):
    """The window's pixels, read straight from the server. Unlike a screenshot tool, this grabs no server and
    waits for no event, so it never holds up a program that is still making its window."""
    x11 = xlib()
    with connection(display) as server:
        attributes = _WindowAttributes()
        if not x11.XGetWindowAttributes(server, window, ctypes.byref(attributes)):
            raise RuntimeError(f"window {window} is gone")
        width, height = attributes.width, attributes.height
        all_planes = ctypes.c_ulong(-1).value
        image = x11.XGetImage(server, window, 0, 0, width, height, all_planes, 2)  # ZPixmap
        if not image:
            raise RuntimeError(f"window {window} cannot be read (not shown?)")
        got = image.contents
        try:
            if got.bits_per_pixel != 32 or got.red_mask != 0xFF0000 or got.byte_order != 0:
                raise RuntimeError(f"unexpected pixel format: {got.bits_per_pixel} bits, red {got.red_mask:#x}")
            stride = got.bytes_per_line
            raw = ctypes.string_at(got.data, stride * height)
        finally:
            x11.XFree(got.data)
            x11.XFree(image)
    pixels = bytearray(width * height * 3)
    for y in range(height):
        row = raw[y * stride : y * stride + width * 4]
        start = y * width * 3
        pixels[start : start + width * 3 : 3] = row[2::4]
        pixels[start + 1 : start + width * 3 : 3] = row[1::4]
        pixels[start + 2 : start + width * 3 : 3] = row[0::4]
    return Picture(width, height, bytes(pixels))


class Window:
    """A program started on the display, and its one window."""

    def __init__(self, display, command, log_path, env=None, title=None):
        require("xdotool")
        self.display = display
        self.log = open(log_path, "ab")
        self.log_path = log_path
        self.log_start = self.log.tell()
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=env or display.env, stdout=self.log, stderr=self.log)
        self.id = None
        self.title = title

    def find(self, timeout=30):
        """Waits for the window to be mapped; returns its id."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"the program ended with {self.process.returncode} before showing a window")
            query = ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)]
            if self.title:
                query += ["--name", self.title]
            found = subprocess.run(query, env=self.display.env, capture_output=True, text=True)
            ids = found.stdout.split()
            if ids:
                self.id = int(ids[-1])
                return self.id
            time.sleep(0.02)
        raise TimeoutError("no window appeared")

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.display.env, check=True)

    def screenshot(self):
        try:
            return grab_window(self.display.name, self.id)
        except RuntimeError:
            # SDL makes the window anew when it gives it its renderer: the one found first may be gone.
            self.find()
            return grab_window(self.display.name, self.id)

    def save(self, path):
        try:
            self.screenshot().save(path)
        except RuntimeError:
            pass  # a window already gone leaves no picture

    def wait_for(self, condition, what, timeout=20, every=0.1, still=False):
        """Takes screenshots until `condition(picture)` holds (and, when `still`, the picture is the same as the
        one before it, so that no transition is under way); returns that picture."""
        deadline = time.monotonic() + timeout
        before = None
        while True:
            try:
                picture = self.screenshot()
            except RuntimeError:
                picture = None  # not readable yet
            if picture and condition(picture) and (not still or (before and before.pixels == picture.pixels)):
                return picture
            before = picture
            if self.process.poll() is not None:
                raise RuntimeError(f"the program ended with {self.process.returncode} while waiting for {what}")
            if time.monotonic() > deadline:
                raise TimeoutError(f"gave up waiting for {what}")
            time.sleep(every)

    def tap(self, x, y):
        self.xdotool("mousemove", "--window", self.id, x, y)
        time.sleep(0.05)
        self.xdotool("click", 1)

    def drag(self, points, step=0.07):
        x, y = points[0]
        self.xdotool("mousemove", "--window", self.id, x, y)
        time.sleep(step)
        self.xdotool("mousedown", 1)
        for x, y in points[1:]:
            time.sleep(step)
            self.xdotool("mousemove", "--window", self.id, x, y)
        time.sleep(step)
        self.xdotool("mouseup", 1)

    def close(self, timeout=30):
        """Closes the window and waits for the program to end; returns None when it ended cleanly, else why not."""
        if self.process.poll() is None and self.id is not None:
            ask_to_close(self.display.name, self.id)
        try:
            code = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            return f"the program was still running {timeout} s after its window was closed"
        self.log.close()
        with open(self.log_path, "rb") as log:
            log.seek(self.log_start)
            return exit_verdict(code, log.read().decode(errors="replace"))

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
