// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDmp.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

namespace {
// Puts objects on lending documents, with these two keys identifying the pair. Dodaj settles the
// right, the object and the duplicate test in that order, and only then lets the base class open
// the form.
const QString kObiektDmp = QStringLiteral("FK_DMP_MSZ");
const QString kDokument = QStringLiteral("FK_DMP_DMS");
}   // namespace

LogDmp::LogDmp() : TLog(IDX("MI_DMP"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_URZ_DDJ"), QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_URZ_USN")});
}

QString LogDmp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DMP_ID"));
}

QString LogDmp::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{-301, "Urządzenie jest już na dokumencie."}});
}

int LogDmp::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Comes first, so a user without the right is turned away before any list opens.
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa wlasne;
    // A chosen object is written to the caller's map when there is one, otherwise to the local
    // one.
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    int obiekt = AppLog::vynIntValue(w, kObiektDmp, 0);
    const int dokument = AppLog::vynIntValue(w, kDokument, 0);
    if (obiekt <= 0) {
        TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ OBIEKT ")}};
        obiekt = mch::Wybierz(IDX("MI_MSZ"), wybor, owner);
        if (obiekt <= 0)
            return 0;
        (*w)[kObiektDmp] = QString::number(obiekt);
    }
    if (mch::JestPara(Tabela(), kObiektDmp, obiekt, kDokument, dokument))
        return Blad(-301, QString(), vynKmn::kmnInformacja);
    // Passes w, not wartosci, which may be null and would lose the chosen object.
    return TLog::Dodaj(params, w, owner);
}
