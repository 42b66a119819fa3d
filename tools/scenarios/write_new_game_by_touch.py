#!/usr/bin/env python3
"""Writes tests/scenarios/new_game_by_touch.scenario: a new game played to the second city by touch.

The player is the design data's model player made of fingers: every ten seconds it collects the gifts
of the notification column, claims a finished mission (up to mission MAX_CLAIMED) in the mission
panel, buys the cheapest next house, store or car it can afford on the map, buys tier-1 research in
the research panel (while cars or stores hold the city back, only better deals and the research of
what holds it back), and presses the promote button while the houses have room. Each decision is
read from a run of the game on the script written so far (the runs are exact replays on --seed 42),
so run it again after a change to the prices, the missions or the map.

    tools/scenarios/write_new_game_by_touch.py build/release/app/brickvale

Development only: it needs python3, which the build does not.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

STEP_SECONDS = 10
MAX_CLAIMED = 6  # mission 7 gives a parcel whose mission waits hours on its unlock
SUFFIXES = {'K': 1e3, 'm': 1e6, 'b': 1e9, 't': 1e12}
PLOTS = {'house': 'Houses/Plot %d', 'business': 'Businesses/Plot %d', 'vehicle': 'Parkings/Car %d'}
# The far car park (slots 5 and 6) and the house beside it (plot 5) show once the town has slid over
# to the left.
FAR = {('vehicle', 5), ('vehicle', 6), ('house', 5)}
AWAY = ['drag 800 600 300 600 1.5', 'advance 2']
BACK = ['drag 300 600 800 600 1.5', 'advance 2']
# A gift that asks for an ad plays the local ad network's video: watched to its end and closed.
WATCH_AD = ['advance 6', 'press AdVideoClose', 'advance 1']
OPENING = ['drag 540 700 456 818 1.5', 'advance 2']
CLOSE = {'UpgradesPanel': 'UpgradesPanelClose', 'BuildingPanel': 'BuildingPanelClose',
         'MissionPanel': 'MissionCloseButton', 'BoostsPanel': 'BoostsClose', 'ParcelsPanel': 'ParcelsCloseButton'}
ROOT = pathlib.Path(__file__).resolve().parents[2]
# Every run of the player starts with these lines: the tutorial's own walk-through has scenarios of its own.
PROLOGUE = ['skip-tutorial']
HEADER = '''\
# A new game played to the second city by touch alone, as a player does: the first car, store and house
# bought on the map (a tap on a plot or a parked car, then the building panel's buy button), the promote
# button pressed while the houses have room, the finished missions claimed in the mission panel, the
# gifts of the notification column collected, research bought in the research panel (tier 1, the
# research of whatever holds the city back first), and every plot built, the cheapest thing first,
# every ten seconds; the town is first slid back over its middle, and the two cars of the far car park
# and the house beside them are bought after sliding the town over to them. Once the city may be
# sold, the map's flag opens the city panel and its sell button moves on.
#
# The purchases follow the design data and the map: after a change to the prices, the missions or
# the plots, tools/scenarios/write_new_game_by_touch.py plays the same player again and rewrites them.

# The tutorial of the first play would cover the screen with its cards: this plays something else.
''' + '\n'.join(PROLOGUE) + '\n'
# Once the city may be sold: the city panel from the map's flag, its sell button, and Marrowgate.
FOOTER = '''\
advance 2
# Ready to move on: the city panel from the map's flag, at the edge of the first view.
print CurrentCity
print PrestigeAble
print HousesBuilt
print BusinessesBuilt
print VehiclesBuilt
print CommonUpgradesDone
print Money
drag 300 900 600 700 0.5
advance 1
tap-object Flag
advance 1
print-panel
print-text CityPanelName
press CityPanelNext
advance 1
print-text CityPanelName
print-text CityPanelSellButtonLabel
press CityPanelSellButton
print Loading
advance 3
print CurrentCity
print Money
print HousesBuilt
print-panel
print Loading
'''


def money(text):
    match = re.match(r'^([0-9.]+)\s*([A-Za-z]*)$', text.replace('<sprite=3>', '').replace(',', '').strip())
    return float(match.group(1)) * SUFFIXES.get(match.group(2), 1.0) if match else None


class Game:
    def __init__(self, exe):
        self.exe = exe
        self.work = pathlib.Path(tempfile.mkdtemp(prefix='by-touch-'))

    def run(self, lines):
        script = self.work / 'probe.scenario'
        script.write_text('\n'.join(PROLOGUE + lines) + '\n')
        data = self.work / 'data'
        subprocess.run(['rm', '-rf', str(data)], check=True)
        done = subprocess.run([self.exe, '--headless', '--seed', '42', '--data-dir', str(data), '--script', str(script)],
                              capture_output=True, text=True)
        return done.stdout, done.returncode == 0


def values(out):
    found = {}
    for line in out.splitlines():
        match = re.match(r'^([A-Za-z_]+) (.*)$', line)
        if match:
            found.setdefault(match.group(1), match.group(2))
    return found


def visit(kind, slot, inner):
    tap = ['tap-object ' + PLOTS[kind] % slot, 'advance 1'] + inner
    return AWAY + tap + BACK if (kind, slot) in FAR else tap


def collect_notifications(game, kept):
    for _ in range(8):
        _, shown = game.run(kept + ['press NotificationIconButton', 'advance 1'])
        if not shown:
            return
        trial = ['press NotificationIconButton', 'advance 1', 'press RightOKButton', 'advance 1']
        out, ok = game.run(kept + trial + ['print-shown AdVideoScreen'])
        if not ok:
            sys.exit('a notification could not be answered')
        if out.splitlines()[-1] == 'AdVideoScreen shown':
            trial += WATCH_AD
        out, ok = game.run(kept + trial + ['print-panel'])
        if not ok:
            sys.exit('a gift\'s ad could not be watched')
        panel = out.splitlines()[-1]
        if panel != 'none':
            if panel not in CLOSE:
                sys.exit('a notification opened ' + panel)
            trial += ['press ' + CLOSE[panel], 'advance 1']
        kept += trial


def play(game):
    # The town opens with its name whole under the money bar, the first car park under the promote
    # button: slide it back over its middle first.
    kept = ['advance 2'] + OPENING
    for first in ('Parkings/Car 1', 'Businesses/Plot 1', 'Houses/Plot 1'):
        kept += ['tap-object ' + first, 'advance 1', 'press BuildingPanelBuy', 'advance 1']
    built = {'house': 1, 'business': 1, 'vehicle': 1}
    for _ in range(400):
        collect_notifications(game, kept)
        kinds = [kind for kind in ('vehicle', 'business', 'house') if built[kind] < 6]
        probe = ['print ' + name for name in ('Money', 'MissionID', 'MissionProgress', 'CurrentPromotion', 'FreePlaces',
                                               'PrestigeAble', 'VehiclesUtilization', 'BusinessesUtilization')]
        for kind in kinds:
            probe += visit(kind, built[kind] + 1, ['print-text BuildingPanelBuyLabel', 'press BuildingPanelClose', 'advance 1'])
        out, _ = game.run(kept + probe)
        state = values(out)
        # The city may be sold before its last plots are worth their price: the tour builds them all.
        if state.get('PrestigeAble') == '1' and not kinds:
            return kept
        prices = [money(price) for price in re.findall(r'^Buy\n(.*)$', out, re.M)]
        out, ok = game.run(kept + ['press ResearchButton', 'advance 1'] +
                           ['print-text Tier1Research%dCost' % cell for cell in range(1, 7)])
        costs = [money(line) for line in out.splitlines()[-6:]] if ok else []

        actions = []
        mission = state.get('MissionID', 'none')
        if mission.isdigit() and int(mission) <= MAX_CLAIMED and float(state['MissionProgress']) >= 1:
            actions += ['press MissionButton', 'advance 1', 'press MissionClaimButton', 'advance 1']
        budget = float(state['Money']) * 0.97
        for price, kind in sorted((p, k) for p, k in zip(prices, kinds) if p is not None):
            if price <= budget:
                budget -= price
                built[kind] += 1
                actions += visit(kind, built[kind], ['press BuildingPanelBuy', 'advance 1'])
        cells = {1, 2, 3, 4, 5, 6}
        cars, stores = float(state['VehiclesUtilization']), float(state['BusinessesUtilization'])
        if max(cars, stores) > 1.0:
            cells = {1, 6} if cars >= stores else {1, 5}
            if float(state['FreePlaces']) < 5:
                cells.add(3)
        research = []
        for cell, cost in sorted(enumerate(costs, 1), key=lambda pair: pair[1]):
            if cost is not None and cost <= budget and cell in cells:
                budget -= cost
                research.append('press Tier1Research%dButton' % cell)
        if research:
            actions += ['press ResearchButton', 'advance 1'] + research + ['press UpgradesPanelClose', 'advance 1']
        promotions = min(int(float(state['CurrentPromotion'])), int(float(state['FreePlaces'])), 12)
        actions += ['press PromoteButton'] * promotions + ['advance %d' % STEP_SECONDS]
        if not game.run(kept + actions)[1]:
            sys.exit('the next step does not play: ' + ' / '.join(actions))
        kept += actions
    sys.exit('the city could not be sold in time')


def write(kept, path):
    lines = HEADER.splitlines()
    buys = 0
    researched = False
    index = 0
    while index < len(kept):
        line = kept[index]
        lines.append(line)
        if line == 'press BuildingPanelBuy':
            buys += 1
            if buys == 3:
                lines += [kept[index + 1], 'print VehiclesBuilt', 'print BusinessesBuilt', 'print HousesBuilt',
                          'print-panel']
                index += 2
                continue
        if line == 'press MissionClaimButton':
            lines += [kept[index + 1], 'print MissionsCompleted', 'print-panel', 'print Money']
            index += 2
            continue
        if line.startswith('press Tier1Research') and not researched:
            researched = True
            lines.append('print CommonUpgradesDone')
        index += 1
    lines += FOOTER.splitlines()
    path.write_text('\n'.join(lines) + '\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    game = Game(sys.argv[1])
    try:
        write(play(game), ROOT / 'tests/scenarios/new_game_by_touch.scenario')
    finally:
        shutil.rmtree(game.work, ignore_errors=True)
