// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynSystemLog: the leveled system log that the registry owns (TvynInterface::Log).
//
// A line reads "hh:mm:ss | LEVEL | " + one "-" per nesting level + text. Each line goes to the current
// receiver (the log's own bounded list, or one handed over with Przekieruj) and, at once, to the file
// "log.vyn" in the base folder with the date in front ("yyyy-MM-dd hh:mm:ss | ..."). The log starts
// the file afresh when it writes its first line; the files of the five previous starts are kept as
// "log.vyn.1" (the last) ... "log.vyn.5".
//
// Redirecting: Przekieruj(receiver) sends later lines to the caller's receiver (not owned by the log);
// Przekieruj(nullptr) takes it back to the own list, and so does destroying the receiver.

#include "vyncore16_export.h"

#include <QString>
#include <memory>

class TvynLogOdbiorca;
class TvynLogLista;

class VYNCORE16_EXPORT TvynSystemLog
{
public:
    enum ePoziomLogowania { plDebug = 0, plInfo = 1, plWarning = 2, plError = 3 };

    TvynSystemLog();
    ~TvynSystemLog();
    TvynSystemLog(const TvynSystemLog &) = delete;
    TvynSystemLog &operator=(const TvynSystemLog &) = delete;

    // Writes one line unless the level is below the filter. Returns the receiver's line count after
    // adding it, or 0 when the line was dropped.
    int Log(const QString &tekst, ePoziomLogowania poziom, const void *obiekt = nullptr);
    int Debug(const QString &tekst, const void *obiekt = nullptr) { return Log(tekst, plDebug, obiekt); }
    int Info(const QString &tekst, const void *obiekt = nullptr) { return Log(tekst, plInfo, obiekt); }
    int Warning(const QString &tekst, const void *obiekt = nullptr) { return Log(tekst, plWarning, obiekt); }
    int Error(const QString &tekst, const void *obiekt = nullptr) { return Log(tekst, plError, obiekt); }

    // "DEBUG", "INFO ", "WARN ", "ERROR"; an empty text for any other value.
    static QString PoziomLogowaniaToStr(ePoziomLogowania poziom);

    void SetPoziomLogowania(ePoziomLogowania poziom);
    ePoziomLogowania GetPoziomLogowania() const;

    // Nesting depth of running actions and named functions (kept by the registry).
    int GetZaglebienie() const;
    void SetZaglebienie(int zaglebienie);

    // Later lines go to the receiver; null returns to the own list. Returns the previous receiver
    // (null when it was the own list). Lines already written stay where they are.
    TvynLogOdbiorca *Przekieruj(TvynLogOdbiorca *odbiorca);
    TvynLogOdbiorca *GetLista() const;
    const TvynLogLista &GetWlasnaLista() const;

    // Full path of the file the lines are written through to.
    QString GetPlik() const;
    // Saves the lines of the own list to a file (UTF-8, one line each); false when it cannot be written.
    bool Zapisz(const QString &plik) const;

    // Shows the text in the platform's simple modal message box; logs nothing.
    void Msg(const QString &tekst) const;

private:
    struct Prywatne;
    std::unique_ptr<Prywatne> d;
};
