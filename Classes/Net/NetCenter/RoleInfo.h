// Applies the role record: the own one ends a login, another player's begins a visit or an attack.
#pragma once

struct MSG_DBSERVER_ROLEINFO;

void RespRoleInfo(const MSG_DBSERVER_ROLEINFO& role);
