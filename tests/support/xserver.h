#pragma once

#include <QString>
#include <qwindowdefs.h>

#include <sys/types.h>

// An X server of the test's own (Xvfb), for what only a real display shows. The test suite runs
// offscreen, so a test that needs X starts one before it creates its application object: start()
// picks a free display, points DISPLAY at it and selects Qt's X platform. The server stops with
// this object, and with the test process should that die first.
class PrivateXServer
{
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // False, with the reason in *error, when no server came up.
    bool start(QString *error);
    void stop();

private:
    pid_t m_pid = -1;
};

// The title a window has on the X server (_NET_WM_NAME, the one window managers show), as xprop
// reads it; a null string when the window has none.
QString titleOnXServer(WId window);

// What xprop prints for one UTF8_STRING property, decoded: the quoted text with xprop's escapes
// undone; a null string when the property is missing.
QString decodeXpropText(const QByteArray &output);
