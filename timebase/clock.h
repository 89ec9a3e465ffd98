#pragma once

#include <QElapsedTimer>

namespace kd {

// The present local wall-clock reading, as a date-time value (days since 1899-12-30 00:00,
// the time of day as the fraction). Everything that asks "what time is it" asks a Clock,
// so tests and the --at option can fix it.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double nowLocal() const = 0;

    // How many milliseconds the second nowLocal() shows has been shown (0..999), so that a
    // clock display wakes once a second, just as its second changes. A reading with a fraction
    // of a second shows its second rounded (x.5 s shows x+1); the running clocks read whole
    // seconds and know the fraction themselves.
    virtual int msIntoShownSecond() const;
    // Milliseconds to the next change of the shown second, 1..1000.
    int msToNextShownSecond() const { return 1000 - msIntoShownSecond(); }
};

// The machine's own clock and the user's zone, as the operating system reads them.
class SystemClock : public Clock {
  public:
    double nowLocal() const override;
    int msIntoShownSecond() const override;
};

// A clock that stands still until a test moves it.
class FixedClock : public Clock {
  public:
    explicit FixedClock(double local) : local_(local) {}
    double nowLocal() const override { return local_; }
    void set(double local) { local_ = local; }
    void advanceSeconds(double seconds) { local_ += seconds / 86400.0; }

  private:
    double local_;
};

// A clock that starts at a given reading and runs on in real time from there (--at in the window).
class RunningClock : public Clock {
  public:
    explicit RunningClock(double startLocal);
    double nowLocal() const override;
    int msIntoShownSecond() const override;

  private:
    double start_;
    QElapsedTimer elapsed_;
};

}  // namespace kd
