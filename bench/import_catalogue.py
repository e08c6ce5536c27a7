#!/usr/bin/python3
"""Writes the catalogue kwerdal-bench-import imports into the folder given as the first argument:
katalog.xlsx, a workbook shaped like the published one (a visible sheet "katalog" of 27 columns with
the English, German and Ukrainian translations, a hidden sheet of questions being verified, a few
trailing rows holding only "Lp"), and media/, the pictures and films its rows name.

The rows (4000 unless a second argument says otherwise) mix the kinds and categories as the published
catalogue does: about two fifths basic questions shared by every category, the rest specialist
questions of A, B, C, D or T; points 1 to 3; about one row in seven without media, and some rows
sharing a file with an earlier one. The media are small real files in the formats the program plays
(.jpg, and .wmv for one name in four), so the import links them and converts nothing. Everything is
drawn from a fixed seed: each run writes the same workbook."""
import os
import random
import shutil
import subprocess
import sys

import openpyxl

out = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 4000
rng = random.Random(2026)
media = os.path.join(out, "media")
os.makedirs(media, exist_ok=True)


def make(name, arguments):
    path = os.path.join(out, name)
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", *arguments, path], check=True)
    return path


picture = make("picture.jpg", ["-i", "testsrc=size=320x240", "-frames:v", "1"])
film = make("film.wmv", ["-i", "testsrc=size=160x120:rate=10", "-t", "0.5", "-c:v", "wmv2", "-f", "asf"])

WORDS = ("kierujący pojazd droga skrzyżowanie pierwszeństwo pieszy rowerzysta znak sygnalizator światło pas "
         "ruchu prędkość hamowanie wyprzedzanie zatrzymanie postój autostrada tunel przejazd kolejowy "
         "obszar zabudowany łuk drogi widoczność nawierzchnia śliska mgła noc").split()
SPECIALIST = {"A": "A,A1,A2,AM", "B": "B,B1", "C": "C,C1", "D": "D,D1", "T": "T"}
BASIC = "A,B,C,D,T,AM,A1,A2,B1,C1,D1,PT"
LANGUAGES = ("ENG", "DE", "UA")


def sentence(words):
    text = " ".join(rng.choice(WORDS) for _ in range(words))
    return text[0].upper() + text[1:]


def question_text():
    text = sentence(rng.randint(12, 28)) + ', "' + sentence(3).lower() + '"?'
    if rng.random() < 0.03:
        text = text.replace(" ", "\n", 1)
    return text


headers = ["Lp", "Numer pytania", "Pytanie", "Odpowiedź A", "Odpowiedź B", "Odpowiedź C"]
for language in LANGUAGES:
    headers += [f"Pytanie {language}", f"Odpowiedź A {language}", f"Odpowiedź B {language}",
                f"Odpowiedź C {language}"]
headers += ["Poprawna odp", "Media", "Zakres struktury", "Liczba punktów", "Kategorie",
            "Nazwa media pytanie", "Źródło pytania", "O co chcemy zapytać", "Jaki ma związek z bezpieczeństwem"]
assert len(headers) == 27

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "katalog"
sheet.append(headers)
names = []
for lp in range(1, count + 1):
    specialist = rng.random() < 0.6
    text = question_text()
    answers = [sentence(rng.randint(3, 9)) for _ in range(3)] if specialist else [None] * 3
    if specialist:
        correct = rng.choice("ABC")
        kind = rng.choice(["SPECJALISTYCZNY", "Specjalistyczny", "specjalistyczny"])
        categories = SPECIALIST[rng.choice("ABCDT")]
    else:
        correct = rng.choice(["T", "N", "Tak", "Nie"])
        kind = rng.choice(["PODSTAWOWY", "Podstawowy"])
        categories = BASIC
    draw = rng.random()
    if draw < 1 / 7:
        name = None
    elif draw < 0.27 and names:
        name = rng.choice(names)
    else:
        film_name = rng.random() < 0.25
        name = f"{'Film' if film_name else 'Obraz'} {lp} {rng.choice(WORDS)}.{'wmv' if film_name else 'jpg'}"
        names.append(name)
        shutil.copyfile(film if film_name else picture, os.path.join(media, name))
    translations = []
    for language in LANGUAGES:
        translations += [f"[{language}] {text}"] + [f"[{language}] {a}" if a else None for a in answers]
    sheet.append([lp, 10000 + lp, text, *answers, *translations, correct, name, kind, rng.randint(1, 3),
                  categories, f"PJM_{lp}.mp4", "Prawo o ruchu drogowym, art. " + str(rng.randint(1, 140)),
                  sentence(8), sentence(10)])
for lp in range(count + 1, count + 6):
    sheet.append([lp])

hidden = book.create_sheet("W trakcie weryfikacji")
hidden.sheet_state = "hidden"
hidden.append(headers)
for lp in range(1, 30):
    hidden.append([lp, 90000 + lp, question_text()])
book.save(os.path.join(out, "katalog.xlsx"))
os.remove(picture)
os.remove(film)
print(f"{count} rows, {len(names)} media files")
