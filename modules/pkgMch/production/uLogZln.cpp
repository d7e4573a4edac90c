// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZln.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"

namespace {
const QString kPlanuj = QStringLiteral("Zln_Planuj");
constexpr int kZlyStatus = -301;
}   // namespace

LogZln::LogZln() : TLog(IDX("MI_ZLN"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_ZPR_PLN"));
    // The registered function captures this object, so it must not outlive it; the destructor
    // takes it out again.
    if (IF)
        m_funkcja = IF->Funkcje.Ins(kPlanuj, [this](TvynParametry *p) { return Zln_Planuj(p); });
}

LogZln::~LogZln()
{
    // Removal happens only if this object's registration succeeded and the interface still exists.
    if (IF && m_funkcja)
        IF->Funkcje.Del(kPlanuj);
}

QString LogZln::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ZLN_ID"));
}

QString LogZln::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{kZlyStatus, "Niepoprawny status zlecenia"}});
}

int LogZln::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked first, so a user who may not add is not asked for a product.
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ WYRÓB ")}};
    const int wyrob = mch::Wybierz(IDX("MI_WRB"), wybor, owner);
    // An order needs its product: a cancelled choice ends with 0 and the form never opens.
    if (wyrob <= 0)
        return 0;
    TAppMapa wlasne;
    // A local map stands in when the caller gives none; otherwise the chosen product replaces any
    // FK_ZLN_WRB already there.
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    (*w)[QStringLiteral("FK_ZLN_WRB")] = QString::number(wyrob);
    return TLog::Dodaj(params, w, owner);
}

QVariant LogZln::Zln_Planuj(TvynParametry *parametry)
{
    const QString kluczZlecenia = QStringLiteral("ZLECENIE::ID");
    // A missing parameter counts as key 0 and ends quietly, without a message.
    const int zlecenie = parametry && parametry->Exs(kluczZlecenia) ? parametry->Val(kluczZlecenia).toInt() : 0;
    if (zlecenie <= 0)
        return 0;
    QString status;
    if (Tabela())
        Tabela()->SelectFieldPk(status, QStringLiteral("STATUS"), QString::number(zlecenie));
    // Planning goes on only for status 0. An empty or unreadable status, also when there is no
    // table, turns into -1 and is refused with the message.
    if (vyn::rtl::StrToIntDef(status.trimmed(), -1) != 0)
        return Blad(kZlyStatus, QString(), vynKmn::kmnInformacja);
    TAppMapa wejscie{{QStringLiteral("PI_ZLN_ID"), QString::number(zlecenie)}};
    AppLog::SPExecute(IDX("SPI_P_ZLN_PLANUJ"), &wejscie);
    return 0;
}
