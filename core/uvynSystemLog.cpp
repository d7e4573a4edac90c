// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynSystemLog.h"

#include "MessageBox.h"
#include "Paths.h"
#include "uvynLogLista.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QDate>
#include <QTime>
#include <algorithm>

namespace {
// Filters, formats and delivers log lines. Log drops a line below the set level, builds its text,
// passes it to zapiszDoPliku and then to the receiver that odbiorca picks. All state sits in
// Prywatne; the file is opened only when the first line passes the filter, and that opening also
// rotates the older files. Zapisz exports the own list, so lines sent to another receiver are not
// in it.
const QString kNazwaPliku = QStringLiteral("log.vyn");
constexpr int kPoprzednichPlikow = 5;   // log.vyn.1 (the last start's) ... log.vyn.5

// The files of the previous starts move one place on; the oldest goes.
void przesunPoprzednie(const QString &plik)
{
    const auto nazwa = [&plik](int i) { return QStringLiteral("%1.%2").arg(plik).arg(i); };
    // QFile::rename refuses an existing target, so the oldest file goes first and the loop runs
    // downwards: .4 becomes .5, then .3 becomes .4, until .1 is free for the current file.
    QFile::remove(nazwa(kPoprzednichPlikow));
    for (int i = kPoprzednichPlikow - 1; i >= 1; --i)
        if (QFile::exists(nazwa(i)))
            QFile::rename(nazwa(i), nazwa(i + 1));
    if (QFile::exists(plik))
        QFile::rename(plik, nazwa(1));
}
const QString kSeparator = QStringLiteral(" | ");
constexpr QChar kZnakWciecia = u'-';
}   // namespace

struct TvynSystemLog::Prywatne
{
    TvynLogLista wlasnaLista;
    // QPointer turns null when the receiver is destroyed, so no stale pointer is followed.
    QPointer<TvynLogOdbiorca> lista;
    ePoziomLogowania poziomLogowania = plDebug;
    int zaglebienie = 0;
    QFile plik;
    bool plikOtwarty = false;
    // Set when the open fails and not reset: later lines skip the file but still reach the
    // receiver.
    bool plikNiedostepny = false;

    TvynLogOdbiorca &odbiorca() { return lista ? *lista : wlasnaLista; }

    void zapiszDoPliku(const QString &linia)
    {
        if (plikNiedostepny)
            return;
        if (!plikOtwarty) {
            plik.setFileName(vyn::rtl::basePath(kNazwaPliku));
            // Must come before the open below, whose Truncate would wipe the previous start's
            // lines.
            przesunPoprzednie(plik.fileName());
            // Append keeps lines whole if another log of the process writes the same file.
            // Failed statements are logged with their values: the file is the owner's only.
            plikOtwarty =
                plik.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Append | QIODevice::Unbuffered,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (plikOtwarty)   // also a file left by an earlier run
                plik.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (!plikOtwarty) {
                plikNiedostepny = true;
                qWarning("System log: cannot write %s", qUtf8Printable(plik.fileName()));
                return;
            }
        }
        // The file is unbuffered, so a line already written survives a crash of the process.
        plik.write((QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd ")) + linia + u'\n').toUtf8());
    }
};

TvynSystemLog::TvynSystemLog() : d(std::make_unique<Prywatne>())
{}

TvynSystemLog::~TvynSystemLog() = default;

int TvynSystemLog::Log(const QString &tekst, ePoziomLogowania poziom, const void *obiekt)
{
    // The enum values rank severity: with the filter at plWarning (2), plInfo (1) is dropped and
    // plError (3) passes.
    if (int(poziom) < int(d->poziomLogowania))
        return 0;
    // A negative depth counts as 0; a depth of 2 puts "--" before the text.
    const QString linia = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + kSeparator
        + PoziomLogowaniaToStr(poziom) + kSeparator + QString(std::max(d->zaglebienie, 0), kZnakWciecia) + tekst;
    d->zapiszDoPliku(linia);
    return d->odbiorca().Dodaj(linia, obiekt);
}

QString TvynSystemLog::PoziomLogowaniaToStr(ePoziomLogowania poziom)
{
    switch (poziom) {
    case plDebug: return QStringLiteral("DEBUG");
    case plInfo: return QStringLiteral("INFO ");
    case plWarning: return QStringLiteral("WARN ");
    case plError: return QStringLiteral("ERROR");
    }
    return QString();
}

void TvynSystemLog::SetPoziomLogowania(ePoziomLogowania poziom)
{
    d->poziomLogowania = poziom;
}

TvynSystemLog::ePoziomLogowania TvynSystemLog::GetPoziomLogowania() const
{
    return d->poziomLogowania;
}

int TvynSystemLog::GetZaglebienie() const
{
    return d->zaglebienie;
}

void TvynSystemLog::SetZaglebienie(int zaglebienie)
{
    d->zaglebienie = zaglebienie;
}

TvynLogOdbiorca *TvynSystemLog::Przekieruj(TvynLogOdbiorca *odbiorca)
{
    TvynLogOdbiorca *poprzedni = d->lista.data();
    d->lista = odbiorca;
    return poprzedni;
}

TvynLogOdbiorca *TvynSystemLog::GetLista() const
{
    return d->lista ? d->lista.data() : &d->wlasnaLista;
}

const TvynLogLista &TvynSystemLog::GetWlasnaLista() const
{
    return d->wlasnaLista;
}

QString TvynSystemLog::GetPlik() const
{
    return d->plikOtwarty ? d->plik.fileName() : vyn::rtl::basePath(kNazwaPliku);
}

bool TvynSystemLog::Zapisz(const QString &plik) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // save keeps the old file; commit also reports earlier write errors.
    QSaveFile file(plik);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &linia : d->wlasnaLista.Linie())
        file.write((linia + u'\n').toUtf8());
    return file.commit();
}

void TvynSystemLog::Msg(const QString &tekst) const
{
    vyn::rtl::showMessage(tekst);
}
