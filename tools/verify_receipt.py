#!/usr/bin/env python3
"""Checks a signed match receipt as a platform would: verify_receipt.py RECEIPT.json, with the key in
RACE_RESULT_HMAC_SECRET. Exits 0 when the signature holds. It shares no code with the game."""
import base64
import hashlib
import hmac
import json
import os
import struct
import sys


def text(value):
    for plain, escaped in (("\\", "\\\\"), ('"', '\\"'), ("\n", "\\n"), ("\r", "\\r")):
        value = value.replace(plain, escaped)
    return f'"{value}"'


def decimal(value, places):
    """The receipt's decimals are single precision."""
    return "%.*f" % (places, struct.unpack("f", struct.pack("f", value))[0])


def record(**fields):
    return "{" + ",".join(f'"{name}":{value}' for name, value in fields.items()) + "}"


def player(p):
    return record(
        clientId=p["clientId"], playerId=text(p["playerId"]), finalPlacement=p["finalPlacement"],
        driftScore=decimal(p["driftScore"], 2), bestDriftScore=decimal(p["bestDriftScore"], 2),
        lapsCompleted=p["lapsCompleted"], totalLaps=p["totalLaps"],
        finishTimeSeconds=decimal(p["finishTimeSeconds"], 6),
        bestLapSeconds=decimal(p["bestLapSeconds"], 6) if p["bestLapSeconds"] > 0 else "null",
        checkpointSplits="[" + ",".join(decimal(split, 6) for split in p["checkpointSplits"]) + "]",
        isDNF=json.dumps(p["isDNF"]), dnfReason=text(p["dnfReason"]))


def canonical(r):
    return record(
        matchId=text(r["matchId"]), serverId=text(r["serverId"]), timestampUtc=r["timestampUtc"],
        totalPlayers=r["totalPlayers"], finishedPlayers=r["finishedPlayers"], dnfPlayers=r["dnfPlayers"],
        placements="[" + ",".join(map(player, r["placements"])) + "]")


with open(sys.argv[1], encoding="utf-8") as file:
    receipt = json.load(file)
digest = hmac.digest(os.environ["RACE_RESULT_HMAC_SECRET"].encode(), canonical(receipt).encode(), hashlib.sha256)
if not hmac.compare_digest(base64.b64encode(digest).decode(), receipt["signature"]):
    sys.exit("The signature does not hold.")
print("The signature holds.")
