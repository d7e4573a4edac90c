// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppDebug.h"

#include "DataSet.h"
#include "FbLogText.h"
#include "IniFile.h"
#include "Regional.h"
#include "ufrAppDbg.h"
#include "WholeMatch.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

// Turns trace calls into masked, optionally dated lines for the debug window and for qDebug. The
// constructor reads the switches from the INI file into m_przelaczniki once and opens the window
// only when debugging is on; later calls just consult that map. Labelled dumps go through blok,
// which feeds wyslij piece by piece; wyslij checks the switches, adds the Opcje prefix, masks with
// UkryjTajne and hands the same line to both outputs. A new write method has to end in wyslij too,
// or its text would skip the switches and the masking.
const QString TAppDebug::Maska = QStringLiteral("*****");

namespace {

const QString kSekcja = QStringLiteral("DEBUG");
const QString kAllowDebug = QStringLiteral("AllowDebug");
const QString kAllowTextDebug = QStringLiteral("AllowTextDebug");
const QString kAllowSqlDebug = QStringLiteral("AllowSqlDebug");
const QString kAllowOutputDebugString = QStringLiteral("AllowOutputDebugString");
const QString kAllowTimeWrite = QStringLiteral("AllowTimeWrite");
const QString kAllowDateWrite = QStringLiteral("AllowDateWrite");
const QString kTak = QStringLiteral("Yes");
const QString kNie = QStringLiteral("No");
const QString kSeparator = QStringLiteral(" | ");

// A name holding one of the secret words, as a whole identifier.
const QString kNazwaTajna =
    QStringLiteral("\\b[A-Za-z0-9_]*(?:") + vyn::fb::secretWords() + QStringLiteral(")[A-Za-z0-9_]*\\b");

// Anchored to the whole key, unlike the pattern below, which finds names inside a longer text.
// Compiled on the first call and kept, as Map2String tests it for each entry.
const QRegularExpression &wzorzecKlucza()
{
    static const QRegularExpression re =
        vyn::rtl::wholeTextPattern(kNazwaTajna, QRegularExpression::CaseInsensitiveOption);
    return re;
}

// NAME = 'literal' | NAME = "text" | NAME = value (up to a blank or a separator).
const QRegularExpression &wzorzecPrzypisania()
{
    // Groups 1 and 2, the name and the equals sign with its blanks, are what UkryjTajne puts back;
    // the value stays outside them. A quoted value such as 'a b' or 'a''b' is taken whole, while a
    // bare one ends at a blank, a quote or one of the listed separators.
    static const QRegularExpression re(
        QStringLiteral("(") + kNazwaTajna + QStringLiteral(")(\\s*=\\s*)(?:'(?:[^']|'')*'|\"[^\"]*\"|[^\\s'\",;:&)]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &wzorzecInsert()
{
    // Group 1 is the column list. The match ends just past the bracket after VALUES, the position
    // elementyListy expects to start from.
    static const QRegularExpression re(QStringLiteral("INSERT\\s+INTO\\s+[^\\s(]+\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\("),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Items of a VALUES list starting at `od` (after its "("): [start, end) of each, and the closing ")".
struct Elementy
{
    QList<std::pair<qsizetype, qsizetype>> zakresy;
    // Stays -1 when no closing bracket is found, so the caller has to test it before using the
    // ranges.
    qsizetype koniec = -1;
};

// Splits only on commas outside quotes and nested brackets. For "1,f(2,3),'a,b')" read from 0 the
// ranges are [0,1), [2,8) and [9,14), and koniec is 14.
Elementy elementyListy(const QString &t, qsizetype od)
{
    Elementy e;
    qsizetype poczatek = od;
    int glebokosc = 0;
    bool wCudzyslowie = false;
    for (qsizetype i = od; i < t.size(); ++i) {
        const QChar c = t[i];
        if (wCudzyslowie) {
            if (c == u'\'')
                wCudzyslowie = false;   // a doubled quote reopens at the next character
            continue;
        }
        if (c == u'\'') {
            wCudzyslowie = true;
        } else if (c == u'(') {
            ++glebokosc;
        } else if (c == u')' && glebokosc > 0) {
            --glebokosc;
        } else if ((c == u',' || c == u')') && glebokosc == 0) {
            e.zakresy.append({poczatek, i});
            poczatek = i + 1;
            if (c == u')') {
                e.koniec = i;
                return e;
            }
        }
    }
    return e;
}

// Masks the VALUES items of INSERT statements whose column is secret.
QString ukryjWInsert(QString t)
{
    qsizetype od = 0;
    for (;;) {
        const QRegularExpressionMatch m = wzorzecInsert().match(t, od);
        if (!m.hasMatch())
            return t;
        // Columns and items are paired by position: "(ID, HASLO) VALUES (1, 'x')" becomes "(ID,
        // HASLO) VALUES (1, '*****' )".
        const QStringList kolumny = m.captured(1).split(u',');
        const Elementy e = elementyListy(t, m.capturedEnd());
        if (e.koniec < 0)
            return t;
        QString wynik = t.left(m.capturedEnd());
        for (qsizetype i = 0; i < e.zakresy.size(); ++i) {
            const auto [a, b] = e.zakresy[i];
            // The size test comes first because a list may hold more items than there are columns.
            const bool tajna = i < kolumny.size() && TAppDebug::KluczTajny(kolumny[i].trimmed());
            wynik += tajna ? QStringLiteral(" '") + TAppDebug::Maska + QStringLiteral("' ") : t.mid(a, b - a);
            wynik += i + 1 < e.zakresy.size() ? QStringLiteral(",") : QStringLiteral(")");
        }
        // Continues behind the rebuilt list, so a further INSERT in the same text is handled and
        // the loop moves forward even when nothing was masked.
        od = wynik.size();
        t = wynik + t.mid(e.koniec + 1);
    }
}

QString wartosc(const TAppDebug::TMapa &mapa, const QString &klucz)
{
    const auto it = mapa.find(klucz);
    return it == mapa.end() ? QString() : it->second;
}

}   // namespace

// Leaves the map in one of three states: empty when the section is absent, AllowDebug = No alone
// when debugging is off or the file is missing, or the section's keys. wlaczony treats an absent
// switch as off, so the first two act alike.
TAppDebug::TAppDebug(const TMapa *sciezki)
{
    const QString plik = sciezki ? wartosc(*sciezki, QStringLiteral("DEBUG_CONFIG_PATH")) : QString();
    if (plik.isEmpty() || !QFileInfo::exists(plik)) {
        m_przelaczniki.emplace(kAllowDebug, kNie);
        return;
    }
    const vyn::rtl::IniFile ini(plik);
    if (!ini.SectionExists(kSekcja))
        return;
    if (ini.ReadString(kSekcja, kAllowDebug, kNie) != kTak) {
        m_przelaczniki.emplace(kAllowDebug, kNie);
        return;
    }
    for (const QString &klucz : ini.ReadSection(kSekcja))
        m_przelaczniki.emplace(klucz, ini.ReadString(kSekcja, klucz, kNie));
    // Asked of the stored keys, which the map compares with case, so the window needs a key
    // spelled exactly AllowDebug.
    if (wlaczony(kAllowDebug)) {
        m_okno = std::make_unique<TfrAppDbg>(nullptr, sciezki);
        m_okno->show();
    }
}

// Defined here, where TfrAppDbg is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
TAppDebug::~TAppDebug() = default;

bool TAppDebug::wlaczony(const QString &nazwa) const
{
    const auto it = m_przelaczniki.find(nazwa);
    return it != m_przelaczniki.end() && it->second == kTak;
}

QString TAppDebug::Przelacznik(const QString &nazwa) const
{
    return wartosc(m_przelaczniki, nazwa);
}

TfrAppDbg *TAppDebug::Okno() const
{
    return m_okno.get();
}

bool TAppDebug::IsDebug() const
{
    return wlaczony(kAllowDebug);
}

// Needs both AllowDebug and the switch of its own channel, text or SQL.
void TAppDebug::wyslij(const QString &tekst, bool sql)
{
    if (!wlaczony(kAllowDebug) || !wlaczony(sql ? kAllowSqlDebug : kAllowTextDebug))
        return;
    const QString linia = UkryjTajne(Opcje(tekst));
    if (wlaczony(kAllowOutputDebugString))
        qDebug().noquote() << linia;
    if (!m_okno)
        return;
    if (sql)
        m_okno->WpiszSql(linia);
    else
        m_okno->WpiszText(linia);
}

void TAppDebug::Wpisz(const QString &tekst)
{
    wyslij(tekst, false);
}

void TAppDebug::WpiszSql(const QString &tekst)
{
    wyslij(tekst, true);
}

QString TAppDebug::Opcje(const QString &tekst) const
{
    QString prefiks;
    if (wlaczony(kAllowTimeWrite))
        prefiks = vyn::rtl::FormatDateTime(QStringLiteral("hh:nn:ss:zzz"), QDateTime::currentDateTime()) + kSeparator
            + prefiks;
    // Put in front after the time, so with both switches on a line reads date, time, text.
    if (wlaczony(kAllowDateWrite))
        prefiks = vyn::rtl::FormatDateTime(vyn::rtl::regionalSettings().shortDateFormat, QDate::currentDate())
            + kSeparator + prefiks;
    return prefiks + tekst;
}

void TAppDebug::blok(const QString &etykieta, const QString &tekst, bool sql)
{
    // Each piece is sent on its own and gets its own prefix; the dashes count the label only, so
    // "Ala" is followed by "---".
    if (!etykieta.isEmpty()) {
        wyslij(etykieta, sql);
        wyslij(QString(etykieta.size(), u'-'), sql);
    }
    if (!tekst.isEmpty())
        wyslij(tekst, sql);
}

void TAppDebug::TextD(const QString &etykieta, const QString &tekst)
{
    blok(etykieta, tekst, false);
}

void TAppDebug::SqlD(const QString &etykieta, const QString &tekst)
{
    blok(etykieta, tekst, true);
}

void TAppDebug::MapD(const QString &etykieta, const TMapa *mapa)
{
    TextD(etykieta, Map2String(mapa));
}

void TAppDebug::SqlD(const QString &etykieta, const TMapa *mapa)
{
    SqlD(etykieta, Map2String(mapa));
}

QString TAppDebug::Map2String(const TMapa *mapa)
{
    if (!mapa)
        return QStringLiteral("[NULL]");
    if (mapa->empty())
        return QStringLiteral("[EMPTY]");
    QString wynik;
    // A secret value is replaced whole here, since the later pass over the line would end an
    // unquoted value at its first blank.
    for (const auto &[klucz, w] : *mapa)
        wynik += klucz + QStringLiteral(" = ") + (KluczTajny(klucz) ? Maska : w) + QStringLiteral(" \r\n");
    return wynik;
}

void TAppDebug::DataSetDbg(const QString &, const vyn::rtl::DataSet *dataSet)
{
    if (!dataSet || !dataSet->isActive())
        return;
    // Sent as labels with no text, so each of these lines is underlined; the closing "<" is sent
    // as text and is not.
    TextD(dataSet->objectName(), QString());
    TextD(QStringLiteral("\tRecordCount:\t") + QString::number(dataSet->recordCount()), QString());
    TextD(QStringLiteral("\tFields:\t") + dataSet->fieldNames().join(u','), QString());
    TextD(QString(), QStringLiteral("<"));
}

bool TAppDebug::KluczTajny(const QString &klucz)
{
    return wzorzecKlucza().match(klucz.trimmed()).hasMatch();
}

QString TAppDebug::UkryjTajne(const QString &tekst)
{
    QString t = ukryjWInsert(tekst);
    // Covers the form where the name stands beside its value, which the INSERT pass does not: "SET
    // HASLO = 'a''b' WHERE ID = 1" becomes "SET HASLO = ***** WHERE ID = 1".
    t.replace(wzorzecPrzypisania(), QStringLiteral("\\1\\2") + Maska);
    return t;
}
