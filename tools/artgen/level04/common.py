# Level 4 (the hospital ward): its pictures go to assets/pictures/Level4, drawn with the shared level kit.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from levelkit import *

ROOT = use_level('Level4')
