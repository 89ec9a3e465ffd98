#pragma once

namespace kd {

// While it lives, Qt on X11 is told to send the window's changed pixels to the X server through
// the connection instead of a shared memory segment: keep it around the making of the
// QApplication, where Qt reads that choice once. Programs started later do not inherit it, and a
// user who set Qt's own switch for this (QT_XCB_NO_MITSHM) keeps it as set.
//
// The window changes a few small labels a second. Through shared memory every such flush comes
// back as a completion event, which wakes Qt's X event thread, and the next paint waits for the
// server's answer before drawing into the segment again: two more wake-ups a second for pixels
// that fit in a few kilobytes of the connection. Other platforms are not touched.
class WindowPixelsThroughConnection {
  public:
    WindowPixelsThroughConnection();
    ~WindowPixelsThroughConnection();
    WindowPixelsThroughConnection(const WindowPixelsThroughConnection&) = delete;
    WindowPixelsThroughConnection& operator=(const WindowPixelsThroughConnection&) = delete;

  private:
    bool set_ = false;
};

// On X11, widens the send buffer of the application's X connection to 1 MiB (the kernel may
// grant less) where it is smaller: the kernel lets a client write to a local socket only while
// less than a quarter of that buffer is waiting, and a pass sends some 90 kB of labels (the
// Moon's, the cusps', the clock's), which then go out without the paint waiting for the server
// to read the first of them. Call once the QApplication is made. Elsewhere it does nothing; a
// refusal by the system is logged and changes nothing else.
void widenXConnectionSendBuffer();

}  // namespace kd
