# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The scripted ends of a link through udp_relay, and the checks on what they saw.

  ports N                  N free UDP ports on 127.0.0.1
  traffic ...              a guest and a host sending numbered datagrams both ways through
                           the relay; writes what arrived when as JSON
  check ...                drop rate, delays, reorders and repeatability from those files

Every datagram carries its number and the sender's CLOCK_MONOTONIC time, which every process
on the machine shares, so the receiver knows each one's delay through the relay.
"""

import argparse
import json
import selectors
import socket
import sys
import time

DIRECTIONS = ("to_host", "to_guest")
SECOND_GUEST_ROUNDS = 20


def free_ports(count):
    sockets = []
    for _ in range(count):
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.bind(("127.0.0.1", 0))
        sockets.append(s)
    ports = [s.getsockname()[1] for s in sockets]
    for s in sockets:
        s.close()
    return ports


def datagram(tag, number):
    return f"{tag} {number} {time.monotonic_ns()}".encode()


def parse(data):
    tag, number, sent = data.decode().split()
    return tag, int(number), int(sent)


def traffic(args):
    relay = ("127.0.0.1", args.relay)
    guest = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    host = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    host.bind(("127.0.0.1", args.host))
    second = socket.socket(socket.AF_INET, socket.SOCK_DGRAM) if args.second_guest else None
    ends = [guest, host] + ([second] if second else [])
    selector = selectors.DefaultSelector()
    for end in ends:
        end.setblocking(False)
        selector.register(end, selectors.EVENT_READ)

    spacing = args.spacing / 1000
    arrivals = {d: [] for d in DIRECTIONS}
    guest_relay = None  # where the host sees the guest's datagrams come from
    second_relay = set()
    second_replies = 0
    sent = {"G": 0, "H": 0, "S": 0}
    start = {"G": time.monotonic(), "H": None, "S": None}
    rounds = {"G": args.count, "H": args.count, "S": SECOND_GUEST_ROUNDS if second else 0}
    deadline = time.monotonic() + args.count * spacing + 10

    def due(tag):
        if start[tag] is None or sent[tag] >= rounds[tag]:
            return None
        return start[tag] + sent[tag] * spacing

    def all_sent():
        return all(sent[tag] >= rounds[tag] for tag in sent)

    last_send = time.monotonic()
    while time.monotonic() < deadline:
        now = time.monotonic()
        for tag, end, to in (("G", guest, relay), ("H", host, guest_relay), ("S", second, relay)):
            when = due(tag)
            if when is not None and when <= now:
                end.sendto(datagram(tag, sent[tag]), to)
                sent[tag] += 1
                last_send = now
        if all_sent() and now > last_send + args.grace / 1000:
            break
        pending = [w for w in (due(tag) for tag in sent) if w is not None]
        timeout = max(0.0, min(pending) - time.monotonic()) if pending else args.grace / 1000
        for key, _ in selector.select(timeout):
            while True:
                try:
                    data, source = key.fileobj.recvfrom(65536)
                except BlockingIOError:
                    break
                arrived = time.monotonic_ns()
                tag, number, sent_ns = parse(data)
                if key.fileobj is host and tag == "G":
                    if guest_relay is None:
                        guest_relay = source
                        # Both begin once the guest's first datagram has come through, so
                        # the guest is the relay's first client whatever else is sent.
                        start["H"] = start["S"] = time.monotonic()
                    arrivals["to_host"].append([number, (arrived - sent_ns) / 1e6])
                elif key.fileobj is host and tag == "S":
                    second_relay.add(source)
                    host.sendto(f"R {number} 0".encode(), source)
                elif key.fileobj is guest and tag == "H":
                    arrivals["to_guest"].append([number, (arrived - sent_ns) / 1e6])
                elif key.fileobj is second and tag == "R":
                    second_replies += 1

    result = {
        d: {"sent": sent[tag], "arrivals": arrivals[d]} for d, tag in zip(DIRECTIONS, "GH")
    }
    if second:
        result["second_guest"] = {
            "sent": sent["S"],
            "replies": second_replies,
            "own_address": bool(second_relay) and guest_relay not in second_relay,
        }
    with open(args.out, "w", encoding="utf-8") as out:
        json.dump(result, out)


def read_report(path):
    report = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            key, _, value = line.strip().partition("=")
            report[key] = float(value)
    return report


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def dropped_numbers(run, direction):
    arrived = {number for number, _ in run[direction]["arrivals"]}
    return set(range(run[direction]["sent"])) - arrived


def check(args):
    failures = []

    def expect(condition, text):
        if not condition:
            failures.append(text)

    paced = read_json(args.paced)
    report = read_report(args.paced_report)
    held_extra = 2 * args.jitter + 20
    in_order = (args.delay - args.jitter, args.delay + args.jitter + args.slack)
    held_back = (args.delay - args.jitter, args.delay + args.jitter + held_extra + args.slack)

    for d in DIRECTIONS:
        sent = paced[d]["sent"]
        arrivals = paced[d]["arrivals"]
        numbers = [number for number, _ in arrivals]
        dropped = sent - len(set(numbers))
        overtaken = []  # arrived after a higher-numbered one
        highest = -1
        for number, delay in arrivals:
            if number < highest:
                overtaken.append((number, delay))
            highest = max(highest, number)
        overtaken_numbers = {number for number, _ in overtaken}
        steady = [delay for number, delay in arrivals if number not in overtaken_numbers]
        print(
            f"{d}: sent {sent}, dropped {dropped} ({100 * dropped / sent:.2f} %), "
            f"overtaken {len(overtaken)} ({100 * len(overtaken) / sent:.2f} %), "
            f"delay {min(steady):.1f}..{max(steady):.1f} ms "
            f"(mean {sum(steady) / len(steady):.1f}), held back "
            f"{', '.join(f'{delay:.1f}' for _, delay in overtaken) or 'none'} ms; relay: "
            f"mean {report[d + '.delay_mean_ms']:.1f} ms, max {report[d + '.delay_max_ms']:.1f} ms"
        )

        expect(sent >= 1900, f"{d}: only {sent} datagrams sent")
        expect(len(numbers) == len(set(numbers)), f"{d}: some datagrams arrived twice")
        rate = dropped / sent
        expect(
            abs(rate - args.drop) <= 0.02,
            f"{d}: {100 * rate:.2f} % dropped, expected {100 * args.drop:.0f} % +/- 2 %",
        )
        rate = len(overtaken) / sent
        expect(
            0.002 <= rate <= 0.03,
            f"{d}: {100 * rate:.2f} % arrived after a higher-numbered one, expected about "
            f"{100 * args.reorder:.0f} % (0.2 %..3 %); first: {overtaken[:5]}",
        )
        outside = [
            (number, round(delay, 1))
            for number, delay in arrivals
            if not (in_order[0] <= delay <= in_order[1])
            and not (number in overtaken_numbers and held_back[0] <= delay <= held_back[1])
        ]
        early = [(number, delay) for number, delay in outside if delay < in_order[0]]
        expect(
            not early,
            f"{d}: {len(early)} delays under {in_order[0]} ms, first (number, ms): {early[:5]}",
        )
        # A late one is the machine's doing when the whole process stalls for a moment (a
        # busy two-core machine): a few such, one run of datagrams, are allowed, no more.
        late = [(number, delay) for number, delay in outside if delay >= in_order[0]]
        expect(
            len(late) <= sent // 100,
            f"{d}: {len(late)} delays outside {in_order[0]}..{in_order[1]} ms "
            f"(held back: ..{held_back[1]} ms), first (number, ms): {late[:5]}",
        )
        expect(
            max(steady) - min(steady) >= args.jitter,
            f"{d}: delays only spread {max(steady) - min(steady):.1f} ms with "
            f"+/- {args.jitter} ms of jitter",
        )
        # The relay's own counts agree with what the ends saw.
        counted = {
            "received": sent,
            "dropped": dropped,
            "delivered": len(numbers),
            "pending": 0,
            "failed": 0,
        }
        for key, value in counted.items():
            expect(
                report[f"{d}.{key}"] == value,
                f"{d}: the relay reports {key}={report[f'{d}.{key}']:.0f}, the ends saw {value}",
            )
        expect(
            len(overtaken) <= report[f"{d}.reordered"] <= len(overtaken) + 2,
            f"{d}: the relay reports {report[f'{d}.reordered']:.0f} held back, "
            f"{len(overtaken)} were overtaken",
        )
        expect(
            in_order[0] <= report[f"{d}.delay_mean_ms"] <= in_order[1]
            and report[f"{d}.delay_max_ms"] <= held_back[1],
            f"{d}: the relay reports delays mean {report[f'{d}.delay_mean_ms']} ms, "
            f"max {report[f'{d}.delay_max_ms']} ms",
        )

    again = read_json(args.again)
    other = read_json(args.other)
    for d in DIRECTIONS:
        first, second = dropped_numbers(paced, d), dropped_numbers(again, d)
        expect(
            first == second,
            f"{d}: the same seed dropped different datagrams at another pace: only in the "
            f"first run {sorted(first - second)[:10]}, only in the second "
            f"{sorted(second - first)[:10]}",
        )
        expect(
            dropped_numbers(other, d) != first,
            f"{d}: another seed dropped exactly the same datagrams",
        )
    print(f"same seed, 1 ms pace: the same {len(dropped_numbers(again, 'to_host'))} and "
          f"{len(dropped_numbers(again, 'to_guest'))} datagrams dropped")

    extra = again.get("second_guest", {})
    expect(
        extra.get("own_address"),
        "a second guest's datagrams reached the host from the first guest's address, or not at all",
    )
    expect(
        extra.get("replies", 0) >= SECOND_GUEST_ROUNDS // 2,
        f"the second guest got {extra.get('replies', 0)} of {SECOND_GUEST_ROUNDS} replies",
    )
    print(f"second guest: {extra.get('replies', 0)} of {extra.get('sent', 0)} replies")

    for text in failures:
        print(f"FAIL: {text}", file=sys.stderr)
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)

    ports = commands.add_parser("ports")
    ports.add_argument("count", type=int)

    run = commands.add_parser("traffic")
    run.add_argument("--relay", type=int, required=True, help="the relay's listening port")
    run.add_argument("--host", type=int, required=True, help="the port the host binds")
    run.add_argument("--count", type=int, required=True, help="datagrams each way")
    run.add_argument("--spacing", type=float, required=True, help="ms between two sends")
    run.add_argument("--grace", type=float, default=400, help="ms to wait after the last send")
    run.add_argument("--second-guest", action="store_true")
    run.add_argument("--out", required=True)

    verdict = commands.add_parser("check")
    for name in ("paced", "paced-report", "again", "other"):
        verdict.add_argument(f"--{name}", required=True)
    for name in ("delay", "jitter", "slack"):
        verdict.add_argument(f"--{name}", type=float, required=True)
    for name in ("drop", "reorder"):
        verdict.add_argument(f"--{name}", type=float, required=True)

    args = parser.parse_args()
    if args.command == "ports":
        print(*free_ports(args.count))
        return 0
    if args.command == "traffic":
        traffic(args)
        return 0
    return check(args)


if __name__ == "__main__":
    sys.exit(main())
