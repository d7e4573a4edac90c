// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynModul: the record of a registered module: its name, version and the versions it requires.
// Registered in the group "TvynModul"; the registry's own module is "system".

#include "uvynObject.h"
#include "uvynVersion.h"

class TvynAction;

class VYNCORE16_EXPORT TvynModul : public TvynObject
{
public:
    // Version 0.0.0.0.
    explicit TvynModul(const QString &nazwa);
    // Version parsed from the text of "_@WERSJA" ("0" when missing).
    TvynModul(const QString &nazwa, const TvynParametry &parametry);
    ~TvynModul() override;

    TvynVersion getWersja() const { return Wersja; }
    TvynMap<TvynVersion> getWymaganeModuly() const { return WymaganeModuly; }
    // The base description followed by "Wesja: <version>; ".
    QString Opisz() override;
    // Logs an ERROR line for the first required module that is not registered in exactly that version.
    void SprawdzWymaganeModuly(TvynInterface *registry);

    TvynVersion Wersja;
    TvynMap<TvynVersion> WymaganeModuly;
    TvynMap<TvynAction *> Akcje;
};
