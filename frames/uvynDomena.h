// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynDomena: a named column type of the data dictionary (type code, default, precision, scale,
// characters, not-null flag, width). Domains are registered in MDomen before any table or view is
// declared; a field takes its "TYP" from its domain (TvynDbTableField::SetParams).
//     auto *d = vynNew<TvynDomena>(QStringLiteral("D_ID"));
//     d->setTypDanych(QStringLiteral("FT_INT"));
//     MDomen->add(d);
// Type codes: "FT_INT", "FT_STR", "FT_FLOAT", "FT_DATE", "FT_TIME", "FT_DATETIME", "FT_UNKNOWN"
// (and "FT_BOOL", which no domain carries).

#include "uvynObject.h"
#include "uvynSingletonManager.h"
#include "vynframes16_export.h"

#include <QString>

class VYNFRAMES16_EXPORT TvynDomena : public TvynObject
{
public:
    explicit TvynDomena(const QString &nazwa);
    ~TvynDomena() override;

    QString getName() { return getNazwa(); }
    // The object's description followed by the domain's values.
    QString Opisz() override;

    void setWartoscDomyslna(const QString &wartosc) { m_wartoscDomyslna = wartosc; }
    QString getWartoscDomyslna() const { return m_wartoscDomyslna; }
    void setTypDanych(const QString &typ) { m_typDanych = typ; }
    QString getTypDanych() const { return m_typDanych; }
    // The text forms trim the text and read a 32-bit integer; anything else gives 0.
    void setPrecyzja(int precyzja) { m_precyzja = precyzja; }
    void setPrecyzja(const QString &precyzja);
    int getPrecyzja() const { return m_precyzja; }
    void setSkala(int skala) { m_skala = skala; }
    void setSkala(const QString &skala);
    int getSkala() const { return m_skala; }
    void setIloscZnakow(int ilosc) { m_iloscZnakow = ilosc; }
    void setIloscZnakow(const QString &ilosc);
    int getIloscZnakow() const { return m_iloscZnakow; }
    // The text form sets the flag only for "TRUE" (trimmed, any letter case).
    void setNotNull(bool notNull) { m_notNull = notNull; }
    void setNotNull(const QString &notNull);
    bool getNotNull() const { return m_notNull; }
    void setSzerokosc(int szerokosc) { m_szerokosc = szerokosc; }
    int getSzerokosc() const { return m_szerokosc; }

private:
    QString m_wartoscDomyslna = QStringLiteral("NULL");
    QString m_typDanych = QStringLiteral("FT_UNKNOWN");
    int m_precyzja = 0;
    int m_skala = 0;
    int m_iloscZnakow = 0;
    bool m_notNull = false;
    int m_szerokosc = 0;
};

extern template class VYNFRAMES16_EXPORT TvynSingletonManager<TvynDomena>;

// Column domains by name.
extern VYNFRAMES16_EXPORT TvynSingletonManager<TvynDomena> *MDomen;
