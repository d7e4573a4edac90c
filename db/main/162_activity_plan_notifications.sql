-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What plan generation and notifications need of the tables beyond their keys: the indexes their
  procedures search by (an object's activity rows and notifications by object and activity, the
  plan by day, a meter's readings by day). The procedures read the period units (551), so they
  run after every numbered script: v162.
*/

CREATE INDEX IX_SDZ_MSZ_DZL_DATA ON SERWIS_DZIALANIA (FK_SDZ_MSZ, FK_SDZ_DZL, DATA_PLANOWANA);
CREATE INDEX IX_PWD_MSZ_DZL ON POWIADOMIENIA (FK_PWD_MSZ, FK_PWD_DZL);
CREATE INDEX IX_DPL_DATA_PLANOWANA ON DZIALANIA_PLAN (DATA_PLANOWANA);
CREATE INDEX IX_LWP_LCZ_DATA ON LICZNIKI_WPISY (FK_LWP_LCZ, DATA);

COMMIT;
