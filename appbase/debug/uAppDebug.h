// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppDebug (global AppDebug): the developer's trace service. Reads the section "DEBUG" of the
// debug INI file once; with "AllowDebug" = "Yes" it opens the debug window, whose text and SQL
// panes receive the lines written here (and the operating system's debug output with
// "AllowOutputDebugString"). Each switch is on only when its value is exactly "Yes".
//
// Values of password-like keys (HASLO, PASSWORD, DBHASLO, SMTP_PASS, ...) never reach a pane or the
// debug output: map dumps show them as "*****", and so do "KEY = 'value'", "KEY=value" and the
// matching VALUES item of an INSERT written in a line.

#include "pkgAppBase_export.h"

#include <QString>
#include <map>
#include <memory>

class TfrAppDbg;

namespace vyn::rtl {
class DataSet;
}

class PKGAPPBASE_EXPORT TAppDebug
{
public:
    using TMapa = std::map<QString, QString>;

    // Paths: DEBUG_CONFIG_PATH (the INI file), TEXT_LOG_PATH and SQL_LOG_PATH (the save button's files).
    explicit TAppDebug(const TMapa *sciezki);
    ~TAppDebug();
    TAppDebug(const TAppDebug &) = delete;
    TAppDebug &operator=(const TAppDebug &) = delete;

    bool IsDebug() const;
    void Wpisz(const QString &tekst);
    void WpiszSql(const QString &tekst);
    // The text behind the switched-on date ("yyyy-MM-dd | ") and time ("hh:nn:ss:zzz | ") fields.
    QString Opcje(const QString &tekst) const;
    // The label, a dashed line as long as the label, then the text (each only when not empty).
    void TextD(const QString &etykieta, const QString &tekst);
    void SqlD(const QString &etykieta, const QString &tekst);
    void MapD(const QString &etykieta, const TMapa *mapa);
    void SqlD(const QString &etykieta, const TMapa *mapa);
    // "[NULL]", "[EMPTY]", or "KEY = value \r\n" per entry in key order (secret values masked).
    static QString Map2String(const TMapa *mapa);
    // Name, record count and field names of an open dataset in the text pane; the label is unused.
    void DataSetDbg(const QString &etykieta, const vyn::rtl::DataSet *dataSet);

    // True for a key whose value is a secret (HASLO, PASS..., PWD, SECRET, SEKRET; any case).
    static bool KluczTajny(const QString &klucz);
    // The text with the values of secret keys replaced by "*****".
    static QString UkryjTajne(const QString &tekst);
    static const QString Maska;

    // The switch's value as read ("" when absent).
    QString Przelacznik(const QString &nazwa) const;
    // The debug window, or null when debugging is off.
    TfrAppDbg *Okno() const;

private:
    bool wlaczony(const QString &nazwa) const;
    void wyslij(const QString &tekst, bool sql);
    void blok(const QString &etykieta, const QString &tekst, bool sql);

    TMapa m_przelaczniki;
    std::unique_ptr<TfrAppDbg> m_okno;
};
