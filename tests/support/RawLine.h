#pragma once

#include <termios.h>

// The line as a send and the monitor leave it: 19200 bits per second, 8N1,
// no flow control, nothing translated or echoed.
inline bool RawLine(const termios& t)
{
    return cfgetospeed(&t) == B19200 && cfgetispeed(&t) == B19200 && (t.c_cflag & CSIZE) == CS8 &&
           (t.c_cflag & (PARENB | CSTOPB | CRTSCTS)) == 0 &&
           (t.c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP)) == 0 && (t.c_oflag & OPOST) == 0 &&
           (t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN)) == 0;
}

// The same for settings recorded as numbers (speed, c_cflag, c_iflag), where
// only those three were kept.
inline bool RawLine(speed_t speed, tcflag_t cflag, tcflag_t iflag)
{
    return speed == B19200 && (cflag & CSIZE) == CS8 &&
           (cflag & (PARENB | CSTOPB | CRTSCTS)) == 0 && (iflag & (IXON | IXOFF)) == 0;
}
