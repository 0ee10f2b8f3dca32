# Writes every picture of Level 12 (assets/pictures/Level12). Run: python3 tools/artgen/level12/gen.py
import items
import views

items.all_items()
views.all_views()
