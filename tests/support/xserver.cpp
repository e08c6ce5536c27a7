#include "xserver.h"

#include <QProcess>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateXServer::~PrivateXServer()
{
    stop();
}

bool PrivateXServer::start(QString *error)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        *error = QStringLiteral("no pipe for Xvfb: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    const pid_t parent = getpid();
    const QByteArray displayFd = QByteArray::number(pipeEnds[1]);
    m_pid = fork();
    if (m_pid == 0) {
        // A test that aborts (a failed check in a modal loop, the function timeout) must not
        // leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        fcntl(pipeEnds[1], F_SETFD, 0);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        // Without TCP only this machine's processes reach the server, and a test run has no
        // other client of it.
        execlp("Xvfb", "Xvfb", "-displayfd", displayFd.constData(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        std::perror("Xvfb");
        _exit(127);
    }
    close(pipeEnds[1]);
    if (m_pid < 0) {
        close(pipeEnds[0]);
        *error = QStringLiteral("cannot start Xvfb: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }

    // Xvfb writes the display it took once it accepts clients.
    QByteArray number;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    while (!number.endsWith('\n') && poll(&ready, 1, 30000) > 0) {
        char buffer[16];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, got);
    }
    close(pipeEnds[0]);
    bool isNumber = false;
    number.trimmed().toUInt(&isNumber);
    if (!number.endsWith('\n') || !isNumber) {
        stop();
        *error = QStringLiteral("Xvfb reported no display (is the xvfb package installed?)");
        return false;
    }
    qputenv("DISPLAY", ':' + number.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Mesa's software renderer without its LLVM code generator: the generated code registers its
    // unwind tables under the unwinder's lock, which AddressSanitizer, unwinding in full at every
    // allocation, takes again, and the process hangs (seen with ./scripts/test --sanitize).
    if (qEnvironmentVariableIsEmpty("GALLIUM_DRIVER"))
        qputenv("GALLIUM_DRIVER", "softpipe");
    return true;
}

void PrivateXServer::stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
}

QString titleOnXServer(WId window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-notype"), QStringLiteral("-id"), QString::number(window),
                                          QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(20000) || xprop.exitStatus() != QProcess::NormalExit || xprop.exitCode() != 0) {
        qWarning("xprop failed: %s", xprop.readAllStandardError().constData());
        return QString();
    }
    return decodeXpropText(xprop.readAllStandardOutput());
}

QString decodeXpropText(const QByteArray &output)
{
    // NAME = "text", where xprop writes a quote or backslash of the text with a backslash before
    // it and, outside a UTF-8 locale, every byte it will not print as a three-digit octal escape.
    const int equals = output.indexOf(" = ");
    const int open = output.indexOf('"', equals);
    if (equals < 0 || open < 0)
        return QString();
    QByteArray bytes;
    for (int i = open + 1; i < output.size(); ++i) {
        const char c = output.at(i);
        if (c == '"')
            return QString::fromUtf8(bytes);
        if (c != '\\' || i + 1 >= output.size()) {
            bytes.append(c);
            continue;
        }
        const char next = output.at(++i);
        if (next >= '0' && next <= '7') {
            int value = 0;
            int digits = 0;
            for (; digits < 3 && i < output.size() && output.at(i) >= '0' && output.at(i) <= '7'; ++digits, ++i)
                value = value * 8 + (output.at(i) - '0');
            --i;
            bytes.append(char(value));
        } else if (next == 'n') {
            bytes.append('\n');
        } else if (next == 't') {
            bytes.append('\t');
        } else {
            bytes.append(next);
        }
    }
    return QString(); // no closing quote: not a text xprop finished writing
}
